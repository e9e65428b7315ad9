// Register file handed to native far entries, interrupt handlers and DOS/BIOS services.
#pragma once

#include <cstdint>

namespace pc {

struct FarPtr {
  uint16_t seg = 0;
  uint16_t off = 0;
  // Segment times 16 plus offset: 1234h:0010h is 12350h, and FFFFh:0010h gives 100000h, with no
  // wrap at 1 MiB.
  constexpr uint32_t linear() const { return (uint32_t(seg) << 4) + off; }
  friend constexpr bool operator==(FarPtr, FarPtr) = default;
};

struct Regs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, ds = 0, es = 0;
  bool cf = false;

  // Byte views are computed from the 16-bit fields, so they always agree with them.
  uint8_t al() const { return ax & 0xFF; }
  uint8_t ah() const { return ax >> 8; }
  uint8_t bl() const { return bx & 0xFF; }
  uint8_t bh() const { return bx >> 8; }
  uint8_t cl() const { return cx & 0xFF; }
  uint8_t ch() const { return cx >> 8; }
  uint8_t dl() const { return dx & 0xFF; }
  uint8_t dh() const { return dx >> 8; }
  // Each setter keeps the other half of the register; the high-byte setters shift the byte into
  // bits 8 to 15.
  void set_al(uint8_t v) { ax = (ax & 0xFF00) | v; }
  void set_ah(uint8_t v) { ax = (ax & 0x00FF) | uint16_t(v << 8); }
  void set_bl(uint8_t v) { bx = (bx & 0xFF00) | v; }
  void set_bh(uint8_t v) { bx = (bx & 0x00FF) | uint16_t(v << 8); }
  void set_cl(uint8_t v) { cx = (cx & 0xFF00) | v; }
  void set_ch(uint8_t v) { cx = (cx & 0x00FF) | uint16_t(v << 8); }
  void set_dl(uint8_t v) { dx = (dx & 0xFF00) | v; }
  void set_dh(uint8_t v) { dx = (dx & 0x00FF) | uint16_t(v << 8); }
};

}  // namespace pc
