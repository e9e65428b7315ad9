/*
 * Provides gtest helpers that check a table's compiled sprites against the boxes and sizes the
 * engine expects. Each sprite's header is read as little-endian 16-bit words. art_fits_engine and
 * engine_sprites_sized return the first mismatch as an assertion result. The expect_ functions
 * record each mismatch as a non-fatal failure, except that a wrong frame count stops
 * expect_frames_and_plunger at once.
 */
#include "engine/testing/art_check.h"

#include "graphics/sprite_format.h"

namespace engine::test {

gfx::SpriteBox planar_box(const uint8_t* sprite) {
  return {uint16_t(sprite_word(sprite, 0)), uint16_t(sprite_word(sprite, 1)),
          uint16_t(sprite_word(sprite, 2)), uint16_t(sprite_word(sprite, 3))};
}

::testing::AssertionResult engine_sprites_sized(const uint8_t* pause_banner,
                                                const uint8_t* locked_ball,
                                                std::span<const uint8_t* const> digits) {
  // For these sprites, header words 2 and 3 hold width and height.
  if (sprite_word(pause_banner, 2) != 66 || sprite_word(pause_banner, 3) != 13)
    return ::testing::AssertionFailure() << "the pause banner is not 66 x 13";
  if (sprite_word(locked_ball, 2) != 14 || sprite_word(locked_ball, 3) != 14)
    return ::testing::AssertionFailure() << "the locked ball is not 14 x 14";
  if (digits.size() != size_t(gfx::kDigitSprites))
    return ::testing::AssertionFailure() << digits.size() << " digits";
  // A digit's box is x 0, y 0, 3 bytes per plane row and 17 rows, which the message reads as 12 x
  // 17.
  for (const uint8_t* digit : digits)
    if (!(planar_box(digit) == gfx::SpriteBox{0, 0, 3, 17}))
      return ::testing::AssertionFailure() << "a digit is not 12 x 17";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult art_fits_engine(const gfx::GeneratedArt& art,
                                           const gfx::GraphicsTable& rows) {
  // The frame count must match exactly before each frame's box is compared by index.
  if (art.flipper_frames.size() != rows.flipper_frame_count)
    return ::testing::AssertionFailure() << art.flipper_frames.size() << " flipper frames";
  for (size_t f = 0; f < art.flipper_frames.size(); ++f)
    if (!(planar_box(art.flipper_frames[f]) == rows.flipper_frames[f]))
      return ::testing::AssertionFailure() << "flipper frame " << f << " stands elsewhere";
  gfx::SpriteBox plunger = planar_box(art.plunger);
  // The plunger's y is given at draw time, so the rows' y is copied in and only x and size are
  // compared.
  plunger.y = rows.plunger.y;
  if (!(plunger == rows.plunger)) return ::testing::AssertionFailure() << "the plunger's size";
  return engine_sprites_sized(art.pause_banner, art.locked_ball, art.digits);
}

void expect_art_in_rows(const gfx::GeneratedArt& art, gfx::GraphicsTable rows,
                        gfx::SpriteBox plunger) {
  gfx::ArtViews views;
  // rows is a copy, so giving it the art's views leaves the caller's rows untouched. views lives
  // only for this call.
  gfx::use_generated_art(rows, views, art);
  // An empty string from the rows' check means it found nothing.
  EXPECT_EQ(gfx::check_graphics_art(rows), "");
  EXPECT_EQ(planar_box(art.plunger), plunger);
  for (size_t f = 0; f < art.flipper_frames.size(); ++f)
    EXPECT_EQ(planar_box(art.flipper_frames[f]), rows.flipper_frames[f]) << "frame " << f;
}

void expect_frames_and_plunger(std::span<const uint8_t* const> frames, size_t count,
                               const uint8_t* plunger, uint16_t plunger_y,
                               const gfx::GraphicsTable& rows) {
  ASSERT_EQ(frames.size(), count);
  for (size_t f = 0; f < count; ++f)
    EXPECT_EQ(planar_box(frames[f]), rows.flipper_frames[f]) << "frame " << f;
  gfx::SpriteBox box = planar_box(plunger);
  EXPECT_EQ(box.y, plunger_y);
  // The rows' box holds y 0, so the sprite's y is checked on its own and zeroed before the whole
  // box is compared.
  box.y = 0;
  EXPECT_EQ(box, rows.plunger);
}

}  // namespace engine::test
