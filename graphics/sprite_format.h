// Reading the stored sprite forms. PlanarSprite: words x, y, bytes per plane row, rows, then per
// row the four planes' runs, plane 0 first. LinearSprite: words x, y, width, height, then the
// pixels row by row; its short form leaves out x and y. Words are little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graphics/graphics_table.h"

namespace gfx {

struct PlanarSprite {
  SpriteBox box;
  const uint8_t* pixels = nullptr;  // rows x 4 x bytes_per_plane
};

struct LinearSprite {
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  const uint8_t* pixels = nullptr;  // height x width
};

// nullopt when the bytes are too short for the header or for the pixels it announces.
std::optional<PlanarSprite> read_planar_sprite(SpriteBytes bytes);
std::optional<LinearSprite> read_linear_sprite(SpriteBytes bytes);
std::optional<LinearSprite> read_short_sprite(SpriteBytes bytes);  // x and y left 0

// Checks a table's art against its rows (plunger, flipper frames, digits, banner, locked ball,
// lamp images). Returns an empty string when it fits, else what does not.
std::string check_graphics_art(const GraphicsTable& table);

}  // namespace gfx
