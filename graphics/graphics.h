// The graphics module's own state, kept apart from the engine's: page bases, view offset, the
// row and bit-reverse tables, one background stack per page, the lamp redraw queue and the dot
// fonts' append point. One instance per program; every routine of the module takes it.
// The routines run on the main loop's side only, never from the timer handler: they share the
// VGA's index registers and the map mask with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/dot_font_data.h"
#include "graphics/graphics_table.h"

namespace gfx {

constexpr uint16_t kVideoSegment = 0xA000;
constexpr uint16_t kRowBytes = 80;  // bytes per row in each plane
constexpr uint16_t kPageA = 0x0640;
constexpr uint16_t kPageB = 0x8340;
constexpr uint16_t kPageBytes = 32000;  // 400 rows
constexpr int kPageRows = 400;
constexpr int kScreenRows = 480;  // rows of the row table
constexpr int kPanelRows = 20;

// Rectangles saved from one page, put back last-first the next time that page is drawn.
struct BackgroundStack {
  static constexpr int kMaxRecords = 19;
  static constexpr std::size_t kAreaBytes = 2500;
  uint16_t count = 0;
  std::array<uint16_t, kMaxRecords + 1> ends{};  // ends[0] is the area's start (0)
  std::array<uint8_t, kAreaBytes> area{};
};

struct Graphics {
  Graphics();
  explicit Graphics(const GraphicsTable& table, const DotFonts& fonts = default_dot_fonts());

  const GraphicsTable* table;
  DotFonts fonts;

  uint16_t view_row_g = 0;               // first visible page row x 80
  std::array<uint16_t, 2> page_bases{};  // [0] shown, [1] drawn
  std::array<uint16_t, kScreenRows> row_table{};
  std::array<uint8_t, 256> bit_reverse_table{};

  std::array<BackgroundStack, 2> backgrounds{};  // [0] page A, [1] page B

  std::array<SpriteBytes, 3> lamp_queue{};  // images to draw into the other page next frame
  uint8_t lamp_queue_slot = 0;

  std::span<uint16_t> dot_list{};  // the MessageDots list last built
  std::size_t append_point = 0;    // index after its last dot
  bool dots_built = false;         // no append before the first conversion
};

inline uint16_t shown_page_base(const Graphics& g) { return g.page_bases[0]; }
inline uint16_t drawn_page_base(const Graphics& g) { return g.page_bases[1]; }

}  // namespace gfx
