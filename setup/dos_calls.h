// The setup program's DOS and BIOS calls. Names and "$" strings are passed to DOS through a
// scratch area in the program's own data segment, as a DOS program passes its own data.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/machine.h"

namespace setup {

// Open modes of DOS function 3Dh.
constexpr uint8_t kReadWrite = 2;

class DosCalls {
 public:
  DosCalls(pc::Machine& m, uint16_t data_segment) : m_(m), ds_(data_segment) {}

  uint16_t data_segment() const { return ds_; }

  // 09h with `text` followed by the "$" that ends it.
  void print(const char* text);
  [[noreturn]] void exit(uint8_t code);

  std::optional<uint16_t> open(const char* name, uint8_t mode);
  std::optional<uint16_t> create(const char* name);
  // Bytes read into seg:off (0 at the end of the file), nothing on a failure.
  std::optional<uint16_t> read(uint16_t handle, uint16_t seg, uint16_t off, uint16_t count);
  std::optional<uint16_t> write(uint16_t handle, uint16_t seg, uint16_t off, uint16_t count);
  bool close(uint16_t handle);
  // 42h from the end: the file's size.
  std::optional<uint32_t> seek_to_end(uint16_t handle);

  pc::FarPtr get_vector(uint8_t n);
  void set_vector(uint8_t n, pc::FarPtr handler);

  bool resize_block(uint16_t seg, uint16_t paragraphs);
  std::optional<uint16_t> allocate(uint16_t paragraphs);

  // BIOS INT 10h.
  uint8_t video_mode();
  void set_video_mode(uint8_t mode);

  // Offset of the scratch area in the data segment; callers may pass data through it.
  static constexpr uint16_t kScratch = 0;
  static constexpr uint16_t kScratchSize = 128;

 private:
  pc::Regs call(pc::Regs r);
  std::optional<uint16_t> transfer(uint8_t function, uint16_t handle, uint16_t seg, uint16_t off,
                                   uint16_t count);
  void put_scratch(const char* text, char end);

  pc::Machine& m_;
  uint16_t ds_;
};

}  // namespace setup
