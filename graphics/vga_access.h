// The module's only way to the card: sequencer, graphics controller and CRTC through their
// index/data ports, and the video window at A000h.
#pragma once

#include <cstdint>

#include "graphics/graphics.h"
#include "platform/machine.h"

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

// Byte offset of column x's byte in row y of the area starting at base.
inline uint16_t row_offset(const Graphics& g, uint16_t base, int x, int y) {
  return uint16_t(base + g.row_table[y] + x / 4);
}

// Tables 2 to 7 end some routines with interrupts enabled.
inline void end_with_table_interrupts(pc::Machine& m, const Graphics& g) {
  if (g.table->enable_interrupts_on_return) m.sti();
}

}  // namespace gfx
