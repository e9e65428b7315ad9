/*
 * Installs the virtual PC's BIOS interrupt handlers as native functions at fixed ROM addresses and
 * points the vector table at them. Each handler works on the BIOS data area and I/O ports through
 * Machine.
 */
#include "platform/bios.h"

#include <cstdio>

#include "platform/machine.h"
#include "platform/vga.h"

namespace pc {
namespace {

// The BIOS's own entry points, in the ROM segment.
constexpr FarPtr kIret{0xF000, 0xFF53};
constexpr FarPtr kTimer{0xF000, 0xFEA5};
constexpr FarPtr kKeyboard{0xF000, 0xE987};
constexpr FarPtr kVideo{0xF000, 0xF065};

// The count wraps to 0 at kTicksPerDay and sets the midnight flag; INT 1Ch runs with fresh
// registers before the end-of-interrupt goes to port 20h.
void timer_tick(Machine& m) {
  uint32_t ticks = m.peekd(kBiosDataSegment, kBdaTicks) + 1;
  if (ticks >= kTicksPerDay) {
    ticks = 0;
    m.poke(kBiosDataSegment, kBdaMidnight, 1);
  }
  m.poked(kBiosDataSegment, kBdaTicks, ticks);
  Regs r;
  m.intr(0x1C, r);
  m.out(0x20, 0x20);
}

void keyboard_byte(Machine& m) {
  m.in(0x60);
  const uint8_t control = m.in(0x61);
  // Pulsing bit 7 of port 61h acknowledges the byte read from port 60h.
  m.out(0x61, control | 0x80);
  m.out(0x61, control);
  m.out(0x20, 0x20);
}

void set_mode(Machine& m, uint8_t request) {
  // The high bit is dropped from the mode that is checked and stored, but Vga gets the request
  // whole.
  const uint8_t mode = request & 0x7F;
  if (mode != 0x03 && mode != 0x13) {
    std::fprintf(stderr, "BIOS: video mode %02Xh is not available\n", mode);
    return;
  }
  if (Vga* vga = m.vga()) vga->set_bios_mode(request);
  m.poke(kBiosDataSegment, kBdaVideoMode, mode);
  m.pokew(kBiosDataSegment, kBdaColumns, mode == 0x13 ? 40 : 80);
}

void video_service(Machine& m, Regs& r) {
  switch (r.ah()) {
    case 0x00: set_mode(m, r.al()); break;
    case 0x0F:
      r.set_al(m.peek(kBiosDataSegment, kBdaVideoMode));
      r.set_ah(uint8_t(m.peekw(kBiosDataSegment, kBdaColumns)));
      r.set_bh(0);
      break;
    default: break;
  }
}

}  // namespace

void install_bios(Machine& m) {
  m.register_far(kIret, [](Regs&) {});
  m.register_far(kTimer, [&m](Regs&) { timer_tick(m); });
  m.register_far(kKeyboard, [&m](Regs&) { keyboard_byte(m); });
  m.register_far(kVideo, [&m](Regs& r) { video_service(m, r); });
  // Every vector first gets the IRET stub, so an interrupt without a handler returns at once.
  for (int n = 0; n < 256; ++n) m.set_vector(uint8_t(n), kIret);
  m.set_vector(0x08, kTimer);
  m.set_vector(0x09, kKeyboard);
  m.set_vector(0x10, kVideo);
  m.poke(kBiosDataSegment, kBdaVideoMode, 0x03);
  m.pokew(kBiosDataSegment, kBdaColumns, 80);
}

}  // namespace pc
