// The module's only way to the card: sequencer, graphics controller and CRTC through their
// index/data ports, and the video window at A000h.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "graphics/graphics.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace gfx {

constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kGraphicsIndex = 0x3CE;
constexpr uint16_t kCrtcIndex = 0x3D4;
constexpr uint16_t kCrtcData = 0x3D5;
constexpr uint16_t kInputStatus = 0x3DA;
constexpr uint8_t kSeqMapMask = 0x02;
constexpr uint8_t kGcReadMap = 0x04;
constexpr uint8_t kAllPlanes = 0x0F;

inline void set_map_mask(pc::Machine& m, uint8_t mask) {
  m.outw(kSequencerIndex, uint16_t(mask << 8 | kSeqMapMask));
}

inline void select_read_plane(pc::Machine& m, int plane) {
  m.outw(kGraphicsIndex, uint16_t(plane << 8 | kGcReadMap));
}

inline void write_crtc(pc::Machine& m, uint8_t index, uint8_t value) {
  m.outw(kCrtcIndex, uint16_t(value << 8 | index));
}

inline uint8_t read_crtc(pc::Machine& m, uint8_t index) {
  m.out(kCrtcIndex, index);
  return m.in(kCrtcData);
}

inline void vpoke(pc::Machine& m, uint16_t offset, uint8_t value) {
  m.poke(kVideoSegment, offset, value);
}

inline uint8_t vpeek(const pc::Machine& m, uint16_t offset) {
  return m.peek(kVideoSegment, offset);
}

// Writes through the map mask. Where the card is plain they go straight into the planes and
// the map mask register is not touched: every user ends with set_map_mask, which leaves the
// registers as the byte path does.
class MaskedWriter {
 public:
  explicit MaskedWriter(pc::Machine& m) : m_(m) {
    pc::Vga* v = m.vga();
    if (v && v->plain_writes()) planes_ = v->plane(0);
  }

  // value into plane at offset in the window, as selecting that plane and a poke would.
  void put_pixel(int plane, uint16_t offset, uint8_t value) {
    if (planes_) {
      planes_[plane * pc::Vga::kPlaneSize + offset] = value;
      return;
    }
    set_map_mask(m_, uint8_t(1 << plane));
    vpoke(m_, offset, value);
  }

  // value into every plane of mask at offset in the window, as set_map_mask(mask) and a poke
  // would.
  void put(uint8_t mask, uint16_t offset, uint8_t value) {
    if (!planes_) {
      set_map_mask(m_, mask);
      vpoke(m_, offset, value);
      return;
    }
    for (unsigned planes = mask & kAllPlanes; planes; planes &= planes - 1)
      planes_[std::countr_zero(planes) * pc::Vga::kPlaneSize + offset] = value;
  }
  // The same at seg:off, which may lie outside the window.
  void put(uint8_t mask, uint16_t seg, uint16_t off, uint8_t value) {
    const int at = pc::Machine::video_offset(seg, off);
    if (planes_ && at >= 0) {
      put(mask, uint16_t(at), value);
      return;
    }
    if (!planes_) set_map_mask(m_, mask);
    m_.poke(seg, off, value);
  }

  // n bytes from src into one plane from offset on (wrapping in the window).
  void run(int plane, uint16_t offset, const uint8_t* src, int n) {
    if (!planes_) {
      set_map_mask(m_, uint8_t(1 << plane));
      for (int i = 0; i < n; ++i) vpoke(m_, uint16_t(offset + i), src[i]);
      return;
    }
    uint8_t* dst = planes_ + plane * pc::Vga::kPlaneSize;
    const int before_wrap = std::min(n, pc::Vga::kPlaneSize - offset);
    std::copy_n(src, before_wrap, dst + offset);
    std::copy_n(src + before_wrap, n - before_wrap, dst);
  }

 private:
  pc::Machine& m_;
  uint8_t* planes_ = nullptr;  // the card's four planes, one after the other, when plain
};

// Reads one plane through the read map select. Where the card is plain they come straight
// from the planes; finish() then leaves the read map and the latches as the byte path does.
class PlaneReader {
 public:
  explicit PlaneReader(pc::Machine& m) : m_(m) {
    pc::Vga* v = m.vga();
    vga_ = v && v->plain_reads() ? v : nullptr;
  }

  // The byte of plane at seg:off, which may lie outside the window.
  uint8_t get(int plane, uint16_t seg, uint16_t off) {
    last_plane_ = plane;
    const int at = pc::Machine::video_offset(seg, off);
    if (vga_ && at >= 0) {
      last_window_read_ = at;
      return vga_->plane(plane)[at];
    }
    if (!vga_) select_read_plane(m_, plane);
    return m_.peek(seg, off);
  }

  // n bytes of one plane from offset on (wrapping in the window) into dst.
  void run(int plane, uint16_t offset, uint8_t* dst, int n) {
    last_plane_ = plane;
    if (!vga_) {
      select_read_plane(m_, plane);
      for (int i = 0; i < n; ++i) dst[i] = vpeek(m_, uint16_t(offset + i));
      return;
    }
    const uint8_t* src = vga_->plane(plane);
    const int before_wrap = std::min(n, pc::Vga::kPlaneSize - offset);
    std::copy_n(src + offset, before_wrap, dst);
    std::copy_n(src, n - before_wrap, dst + before_wrap);
    if (n > 0) last_window_read_ = uint16_t(offset + n - 1);
  }

  void finish() {
    if (!vga_ || last_plane_ < 0) return;
    select_read_plane(m_, last_plane_);
    if (last_window_read_ >= 0) vga_->load_latches(uint16_t(last_window_read_));
  }

 private:
  pc::Machine& m_;
  pc::Vga* vga_;
  int last_plane_ = -1;
  int last_window_read_ = -1;
};

// Byte offset of column x's byte in row y of the area starting at base.
inline uint16_t row_offset(const Graphics& g, uint16_t base, int x, int y) {
  return uint16_t(base + g.row_table[y] + x / 4);
}

// Tables 2 to 7 end some routines with interrupts enabled.
inline void end_with_table_interrupts(pc::Machine& m, const Graphics& g) {
  if (g.table->enable_interrupts_on_return) m.sti();
}

}  // namespace gfx
