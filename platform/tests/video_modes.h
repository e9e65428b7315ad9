// The two video modes the programs build on mode 13h, programmed through the ports the way
// the programs do it: the tables' 320 x 240 unchained mode with its split panel (60 Hz) and
// the setup program's 320 x 200 unchained mode (70 Hz).
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace pc::test {

inline void set_bios_mode(Machine& m, uint8_t mode) {
  Regs r;
  r.ax = mode;
  m.intr(0x10, r);
}

inline void write_crtc(Machine& m, uint8_t index, uint8_t value) {
  m.outw(0x3D4, uint16_t(value << 8 | index));
}

inline void set_line_compare(Machine& m, int line) {
  write_crtc(m, 0x18, uint8_t(line));
  m.out(0x3D4, 0x07);
  m.out(0x3D5, uint8_t((m.in(0x3D5) & ~0x10) | ((line >> 4) & 0x10)));
  m.out(0x3D4, 0x09);
  m.out(0x3D5, uint8_t((m.in(0x3D5) & ~0x40) | ((line >> 3) & 0x40)));
}

inline void set_table_mode(Machine& m, int line_compare = 441) {
  set_bios_mode(m, 0x13);
  m.outw(0x3C4, 0x0604);  // chain-4 off
  m.outw(0x3C4, 0x0100);  // synchronous reset
  m.out(0x3C2, 0xE3);
  m.outw(0x3C4, 0x0300);
  m.out(0x3D4, 0x11);
  m.out(0x3D5, m.in(0x3D5) & 0x7F);
  const uint16_t crtc[] = {0x0D06, 0x3E07, 0x4109, 0xEA10, 0xAC11,
                           0xDF12, 0x0014, 0xE715, 0x0616, 0xE317};
  for (uint16_t v : crtc) m.outw(0x3D4, v);
  set_line_compare(m, line_compare);
}

inline void set_setup_mode(Machine& m) {
  set_bios_mode(m, 0x13);
  m.outw(0x3C4, 0x0604);
  m.outw(0x3CE, 0x4005);
  write_crtc(m, 0x14, 0x00);
  write_crtc(m, 0x17, 0xE3);
}

inline void set_start_address(Machine& m, uint16_t address) {
  write_crtc(m, 0x0C, uint8_t(address >> 8));
  write_crtc(m, 0x0D, uint8_t(address));
}

// Waits (through the machine) until the vertical retrace begins.
inline void wait_retrace_start(Machine& m) {
  while (m.in(0x3DA) & 0x08) m.wait();
  while (!(m.in(0x3DA) & 0x08)) m.wait();
}

}  // namespace pc::test
