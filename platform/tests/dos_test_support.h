// Calls DOS the way a program does: registers in, INT 21h, registers out.
#pragma once

#include <cstring>
#include <string>

#include "platform/machine.h"

namespace pc::test {

constexpr uint16_t kDataSegment = 0x5000;

// Puts `text` (plus a NUL) at kDataSegment:offset and returns the offset.
inline uint16_t put_string(Machine& m, uint16_t offset, const std::string& text) {
  m.write_linear((uint32_t(kDataSegment) << 4) + offset,
                 reinterpret_cast<const uint8_t*>(text.c_str()), uint32_t(text.size() + 1));
  return offset;
}

inline Regs dos(Machine& m, uint16_t ax, Regs r = {}) {
  r.ax = ax;
  if (r.ds == 0) r.ds = kDataSegment;
  m.intr(0x21, r);
  return r;
}

}  // namespace pc::test
