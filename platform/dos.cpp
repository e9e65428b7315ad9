/*
 * Implements INT 21h for the virtual PC: install registers service at a fixed far address and
 * points vector 21h at it. service dispatches on AH, passing file functions to DosFiles and memory
 * functions to MemoryArena, and turns their results into DOS's convention of carry set with the
 * error in AX. load_program must run before the program starts: it takes the largest free memory
 * block and writes the PSP there, whose segment functions 51h and 62h return.
 */
#include "platform/dos.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/machine.h"

namespace pc {
namespace {

constexpr FarPtr kDosEntry{0xF000, 0x2100};

void fail(Regs& r, uint16_t error) {
  r.cf = true;
  r.ax = error;
}

void succeed(Regs& r) { r.cf = false; }

}  // namespace

Dos::Dos(Machine& machine)
    : machine_(machine),
      files_([](std::string_view text) {
        // Unbuffered, as a DOS console is: a watcher sees each line when it is written.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
      }),
      memory_(kArenaStart, kMemoryTop) {}

void Dos::install() {
  machine_.register_far(kDosEntry, [this](Regs& r) { service(r); });
  machine_.set_vector(0x21, kDosEntry);
}

uint16_t Dos::load_program(std::string_view tail) {
  if (tail.size() > kMaxTail)
    throw std::length_error("the DOS command tail holds at most 126 characters, this one has " +
                            std::to_string(tail.size()));
  // The program's block takes the largest free block whole.
  const uint16_t size = memory_.largest_free();
  const MemoryArena::Result block = memory_.allocate(size);
  if (!block.ok) throw std::runtime_error("no conventional memory left for the program");
  psp_ = block.value;
  std::vector<uint8_t> psp(256);
  psp[0] = 0xCD;  // INT 20h
  psp[1] = 0x20;
  // Offset 2 holds the first segment past the program's block.
  const uint16_t top = uint16_t(psp_ + size);
  psp[2] = uint8_t(top);
  psp[3] = uint8_t(top >> 8);
  psp[0x50] = 0xCD;  // INT 21h, RETF
  psp[0x51] = 0x21;
  psp[0x52] = 0xCB;
  psp[0x80] = uint8_t(tail.size());
  std::copy(tail.begin(), tail.end(), psp.begin() + 0x81);
  // The 126-character limit keeps this inside the PSP: 81h + 126 is FFh, its last byte.
  psp[0x81 + tail.size()] = 0x0D;
  machine_.write_linear(FarPtr{psp_, 0}.linear(), psp.data(), uint32_t(psp.size()));
  return psp_;
}

std::string Dos::read_name(uint16_t seg, uint16_t off) const {
  std::string name;
  // At most 128 bytes, ending at a NUL; the offset wraps within the segment.
  for (uint16_t i = 0; i < 128; ++i) {
    const uint8_t c = machine_.peek(seg, uint16_t(off + i));
    if (c == 0) break;
    name.push_back(char(c));
  }
  return name;
}

void Dos::service(Regs& r) {
  switch (r.ah()) {
    // Files are closed first, so their staged contents take their names before ProgramExit
    // unwinds.
    case 0x00: files_.close_all(); throw ProgramExit{0};
    case 0x02: {
      const char c = char(r.dl());
      files_.write_console(std::string_view(&c, 1));
      r.set_al(r.dl());
      return;
    }
    case 0x09: {
      std::string text;
      // The scan ends at '$' or after 64 KiB, the offset wrapping within DS.
      for (uint32_t i = 0; i < 0x10000; ++i) {
        const uint8_t c = machine_.peek(r.ds, uint16_t(r.dx + i));
        if (c == '$') break;
        text.push_back(char(c));
      }
      files_.write_console(text);
      r.set_al('$');
      return;
    }
    case 0x25: machine_.set_vector(r.al(), FarPtr{r.ds, r.dx}); return;
    case 0x30:
      // AL = 5 and AH = 0: version 5.0.
      r.ax = 0x0005;  // DOS 5.0
      r.bx = 0;
      r.cx = 0;
      return;
    case 0x35: {
      const FarPtr v = machine_.vector(r.al());
      r.es = v.seg;
      r.bx = v.off;
      return;
    }
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x56: file_call(r); return;
    case 0x48:
    case 0x49:
    case 0x4A: memory_call(r); return;
    case 0x4C: files_.close_all(); throw ProgramExit{r.al()};
    case 0x51:
    case 0x62: r.bx = psp_; return;
    default:
      // Each unsupported function is reported only once per Dos, but refused every time.
      if (!reported_functions_[r.ah()]) {
        reported_functions_[r.ah()] = true;
        std::fprintf(stderr, "DOS: function %02Xh is not supported\n", r.ah());
      }
      fail(r, dos_error::kBadFunction);
  }
}

void Dos::file_call(Regs& r) {
  DosFiles::Result result{};
  switch (r.ah()) {
    case 0x3C: result = files_.create(read_name(r.ds, r.dx), r.cx); break;
    case 0x3D: result = files_.open(read_name(r.ds, r.dx), r.al()); break;
    case 0x3E: result = files_.close(r.bx); break;
    case 0x3F: {
      // The data goes to a host buffer first, and only the bytes actually read are copied to
      // DS:DX.
      std::vector<uint8_t> data(r.cx);
      result = files_.read(r.bx, data.data(), r.cx);
      if (result.ok) machine_.write_linear(FarPtr{r.ds, r.dx}.linear(), data.data(), result.value);
      break;
    }
    case 0x40: {
      std::vector<uint8_t> data(r.cx);
      machine_.read_linear(FarPtr{r.ds, r.dx}.linear(), data.data(), r.cx);
      result = files_.write(r.bx, data.data(), r.cx);
      break;
    }
    case 0x41: result = files_.remove(read_name(r.ds, r.dx)); break;
    case 0x56: result = files_.rename(read_name(r.ds, r.dx), read_name(r.es, r.di)); break;
    case 0x42:
      // CX:DX form one signed 32-bit offset; the new position comes back with its high word in DX
      // and, below, its low word in AX.
      result = files_.seek(r.bx, r.al(), int32_t(uint32_t(r.cx) << 16 | r.dx));
      if (result.ok) r.dx = uint16_t(result.value >> 16);
      break;
  }
  if (!result.ok) return fail(r, uint16_t(result.value));
  succeed(r);
  // AX gets the handle, byte count or position's low word, depending on the function.
  r.ax = uint16_t(result.value);
}

void Dos::memory_call(Regs& r) {
  MemoryArena::Result result{};
  if (r.ah() == 0x48) result = memory_.allocate(r.bx);
  if (r.ah() == 0x49) result = memory_.release(r.es);
  if (r.ah() == 0x4A) result = memory_.resize(r.es, r.bx);
  if (!result.ok) {
    fail(r, result.error);
    // BX carries result.value, where DOS returns the largest available block.
    if (result.error == MemoryArena::kNotEnoughMemory) r.bx = result.value;
    return;
  }
  succeed(r);
  // Only 48h returns a value: the new block's segment in AX.
  if (r.ah() == 0x48) r.ax = result.value;
}

}  // namespace pc
