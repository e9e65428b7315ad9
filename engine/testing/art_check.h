// A table's compiled art against what the engine draws: the header words of its sprites and the
// boxes the graphics rows give them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <gtest/gtest.h>

#include "graphics/generated_art.h"
#include "graphics/graphics_table.h"

namespace engine::test {

inline int sprite_word(const uint8_t* sprite, int i) {
  return sprite[2 * i] | sprite[2 * i + 1] << 8;
}

// A PlanarSprite's x, y, bytes per plane row and rows.
gfx::SpriteBox planar_box(const uint8_t* sprite);

// The sprites the engine draws at sizes of its own: the pause banner 66 x 13, the locked ball
// 14 x 14, eleven 12 x 17 digits.
::testing::AssertionResult engine_sprites_sized(const uint8_t* pause_banner,
                                                const uint8_t* locked_ball,
                                                std::span<const uint8_t* const> digits);

// The flipper frames in the graphics rows' boxes, the plunger of the rows' size (its y is the
// draw's), and the engine's sprites sized as above.
::testing::AssertionResult art_fits_engine(const gfx::GeneratedArt& art,
                                           const gfx::GraphicsTable& rows);

// The art handed to the graphics rows as the program hands it: the rows' own check finds
// nothing wrong, the plunger stands in `plunger` and each flipper frame in its box of the rows.
void expect_art_in_rows(const gfx::GeneratedArt& art, gfx::GraphicsTable rows,
                        gfx::SpriteBox plunger);

// `count` flipper frames, each in its box of the graphics rows, and the plunger drawn from row
// `plunger_y` in the rows' box, whose y the draw gives (0 there).
void expect_frames_and_plunger(std::span<const uint8_t* const> frames, size_t count,
                               const uint8_t* plunger, uint16_t plunger_y,
                               const gfx::GraphicsTable& rows);

}  // namespace engine::test
