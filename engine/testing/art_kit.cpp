/*
 * Draws fixture pictures and builds small fixture art. thick_line stamps a t x t square at each
 * point of the line. FixtureArt's constructor makes solid-colour sprites, each in its own vector,
 * and keeps pointers to their bytes. fill then points a TableData at those vectors, so the
 * FixtureArt must outlive that data.
 */
#include "engine/testing/art_kit.h"

#include "graphics/graphics_table.h"

namespace engine::test {

void PictureArt::thick_line(int x0, int y0, int x1, int y1, int t, uint8_t c) {
  line_points(x0, y0, x1, y1, [&](int x, int y) { rect(x, y, x + t - 1, y + t - 1, c); });
}

void PictureArt::disc(int cx, int cy, int r, uint8_t c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) put(cx + x, cy + y, c);
}

FixtureArt::FixtureArt(const gfx::GraphicsTable& graphics, int lamps, int flippers)
    : ball(short_linear(15, 14, solid(30))),
      plunger(planar(300, 0, 3, 39, solid(60))),
      banner(linear(64, 3, 66, 13, solid(61))),
      locked_ball(linear(0, 0, 14, 14, solid(62))) {
  // Room for every flipper frame slot, the digits and two images per lamp.
  sprites.reserve(size_t(gfx::kMaxFlipperFrames + gfx::kDigitSprites + 2 * lamps));
  const auto keep = [this](std::vector<uint8_t> s) {
    sprites.push_back(std::move(s));
    return sprites.back().data();
  };
  for (const gfx::SpriteBox& box : graphics.flipper_frames) {
    // A box with zero rows ends the table's frames, so only the frames before it get a sprite.
    if (box.rows == 0) break;
    flipper_frames.push_back(keep(planar(box.x, box.y, box.bytes_per_plane, box.rows, solid(70))));
  }
  for (int d = 0; d < gfx::kDigitSprites; ++d)
    digits.push_back(keep(planar(0, 0, 3, 17, solid(uint8_t(80 + d)))));
  for (int n = 1; n <= lamps; ++n) {
    // Lamps stand 40 to a row in 4-pixel steps from y 380: lamp 41 stands at (4, 384).
    const int x = 4 * (n % 40), y = 380 + 4 * (n / 40);
    lamp_images.push_back(keep(planar(x, y, 1, 2, solid(90))));
    lamp_images.push_back(keep(planar(x, y, 1, 2, solid(91))));
  }
  shapes.reserve(size_t(10 * flippers));
  for (int f = 0; f < flippers; ++f)
    for (int p = 0; p < 10; ++p) shapes.push_back({1, shape_offset(100 + 60 * f + p, 370)});
  for (const auto& shape : shapes) shape_lists.push_back(shape.data());
  for (int effect = 0; effect < 25; ++effect) {
    speaker_storage.push_back(uint16_t(1000 + effect));
    // Each effect's list is one divisor, 1000 plus the effect number, followed by 0xFFFF.
    speaker_storage.push_back(0xFFFF);
  }
  // The pointers are taken only after speaker_storage has stopped growing, so no later push_back
  // moves the words they point to.
  for (int effect = 0; effect < 25; ++effect)
    speaker_tables.push_back(&speaker_storage[size_t(2 * effect)]);
}

void FixtureArt::fill(TableData& data) const {
  data.ball_sprite = ball;
  data.art.plunger = plunger.data();
  data.art.pause_banner = banner.data();
  data.art.locked_ball = locked_ball.data();
  data.art.flipper_frames = flipper_frames;
  data.art.digits = digits;
  data.art.lamp_images = lamp_images;
  // Flippers 0 and 1 fill the left and right lists; a third flipper's shapes are reached only
  // through shapes_of(2).
  data.left_flipper_shapes = shapes_of(0);
  data.right_flipper_shapes = shapes_of(1);
  data.speaker_storage = speaker_storage;
  data.speaker_tables = speaker_tables;
}

}  // namespace engine::test
