// The art of fixture tables: pictures drawn from rectangles, lines and discs, sprites in the
// stored forms (the graphics tests' builders), and flipper shapes as picture offsets.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/physics/picture.h"
#include "engine/table_data.h"
#include "graphics/graphics_table.h"
#include "graphics/tests/art_fixture.h"

namespace engine::test {

using gfx::test::linear;
using gfx::test::PixelFn;
using gfx::test::planar;
using gfx::test::put_word;
using gfx::test::short_linear;
using gfx::test::solid;

// A 320 x 400 picture; drawing outside it is cut.
class PictureArt {
 public:
  explicit PictureArt(uint8_t fill) : pixels(size_t(kPictureSize), fill) {}

  void put(int x, int y, uint8_t c) {
    if (x >= 0 && x < kPictureWidth && y >= 0 && y < kPictureHeight)
      pixels[size_t(y * kPictureWidth + x)] = c;
  }
  void rect(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) put(x, y, c);
  }
  // A line of t x t squares, from its first point's top-left corner.
  void thick_line(int x0, int y0, int x1, int y1, int t, uint8_t c);
  void disc(int cx, int cy, int r, uint8_t c);

  std::vector<uint8_t> pixels;
};

// Calls plot(x, y) for every point of the line from (x0, y0) to (x1, y1), both ends included.
template <class Plot>
void line_points(int x0, int y0, int x1, int y1, Plot plot) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  for (int err = dx + dy;;) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// A flipper shape's entry for the picture pixel (x, y) of the lower half.
inline uint16_t shape_offset(int x, int y) {
  return uint16_t((y - kPictureHeight / 2) * kPictureWidth + x);
}

// Tiny stand-ins for the art a fixture table does not look at: the table's flipper frames in
// their boxes, score digits, two images for each lamp, one-pixel flipper shapes (flipper f,
// position p at (100 + 60 f + p, 370)), one-divisor speaker lists. Not copyable: `fill` points
// a TableData into it.
struct FixtureArt {
  FixtureArt(const gfx::GraphicsTable& graphics, int lamps, int flippers = 2);
  FixtureArt(const FixtureArt&) = delete;
  FixtureArt& operator=(const FixtureArt&) = delete;
  // Everything but the picture and the palette.
  void fill(TableData& data) const;
  // Shapes of flipper f (0 left, 1 right, 2 a third one), positions 0-9.
  std::span<const uint16_t* const> shapes_of(int flipper) const {
    return std::span(shape_lists).subspan(size_t(10 * flipper), 10);
  }

  std::vector<uint8_t> ball, plunger, banner, locked_ball;
  std::vector<std::vector<uint8_t>> sprites;
  std::vector<const uint8_t*> flipper_frames, digits, lamp_images;
  std::vector<std::vector<uint16_t>> shapes;
  std::vector<const uint16_t*> shape_lists;
  std::vector<uint16_t> speaker_storage;
  std::vector<const uint16_t*> speaker_tables;
};

}  // namespace engine::test
