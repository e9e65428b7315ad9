// Writes the mixer's 16-bit stereo samples as a WAV file while they are made, through a buffer
// of 64 KiB, so that a long capture costs no more memory than that; the header's sizes are
// filled in at the end. The file is made beside its place and takes it only when finished (see
// atomic_file.h): a run that fails or is stopped leaves an older file of that name as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace pc {

class WavWriter {
 public:
  // The most sound data a WAV file can describe (its sizes are 32-bit): about 6 h 45 min.
  static constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFu - 36 - 3;

  explicit WavWriter(uint64_t max_data_bytes = kMaxDataBytes) : max_data_bytes_(max_data_bytes) {}
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Starts the file; false with `*error` set when it cannot be made.
  bool open(const std::string& path, std::string* error);
  // Appends samples, left and right in turn; what goes beyond the most a WAV file holds is
  // left out (finish reports it).
  void append(const std::vector<int16_t>& stereo);
  // Writes the sizes and puts the file in its place; false with `*error` set when a write
  // failed (the file is not made) or sound was left out (the file holds the rest).
  bool finish(std::string* error);

 private:
  static constexpr size_t kBufferSize = 65536;
  void put(const uint8_t* data, size_t size);
  void flush();
  void fail();  // keeps the first failure's errno

  std::string path_;
  std::optional<AtomicFile> file_;
  uint64_t max_data_bytes_;
  uint64_t data_bytes_ = 0;
  bool cut_ = false;
  bool failed_ = false;  // a write failed: the file cannot be made whole
  int error_ = 0;
  std::vector<uint8_t> buffer_;
  std::vector<uint8_t> bytes_;  // a frame's samples in file order, where the host's differs
};

}  // namespace pc
