// DOS of the virtual PC (INT 21h): console output (02h, 09h), vectors (25h, 35h), files of the
// DOS current directory (3Ch-3Fh, 40h-42h, 56h; see dos_files.h), memory blocks (48h, 49h, 4Ah),
// version (30h), PSP (51h, 62h) and exit (00h, 4Ch, which close the program's files and throw
// ProgramExit). Failures set the carry flag with the DOS error code in AX. Other functions are
// refused the same way (error 1) and reported once on stderr.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_files.h"
#include "platform/dos_memory.h"
#include "platform/regs.h"

namespace pc {

class Machine;

class Dos {
 public:
  static constexpr uint16_t kArenaStart = 0x0100;  // below: vectors, BIOS and DOS data
  static constexpr uint16_t kMemoryTop = 0xA000;   // 640 KiB
  static constexpr size_t kMaxTail = 126;

  explicit Dos(Machine& machine);
  // Points INT 21h at this DOS (part of the machine's power-on).
  void install();

  void set_directory(std::filesystem::path dir) { files_.set_directory(std::move(dir)); }
  const std::filesystem::path& directory() const { return files_.directory(); }
  // Where handle 1 and function 09h write; stdout unless changed (tests capture it here).
  void set_console(std::function<void(std::string_view)> console) {
    files_.set_console(std::move(console));
  }

  // Loads the program as DOS would: a PSP at the start of a block holding all free memory,
  // the command tail at 80h (length) and 81h (characters, then CR). Throws std::length_error
  // for a tail longer than 126 characters. Returns the PSP segment.
  uint16_t load_program(std::string_view tail);
  uint16_t psp_segment() const { return psp_; }

  MemoryArena& memory() { return memory_; }
  DosFiles& files() { return files_; }

  // The INT 21h service itself.
  void service(Regs& regs);

 private:
  std::string read_name(uint16_t seg, uint16_t off) const;
  void file_call(Regs& regs);
  void memory_call(Regs& regs);

  Machine& machine_;
  DosFiles files_;
  MemoryArena memory_;
  uint16_t psp_ = 0;
  bool reported_functions_[256] = {};
};

}  // namespace pc
