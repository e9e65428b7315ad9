// PlanarSprite and LinearSprite byte layouts (16-bit words little-endian).
//   planar: x, y, bytes per plane row b, rows h; per row the four planes' b bytes, plane 0 first
//   linear: x, y, width w, height h; h rows of w bytes
//   short linear: w, h; h rows of w bytes
// Transparent canvas pixels are stored as 0.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "canvas.h"

namespace datac {

enum class SpriteForm { kPlanar, kLinear, kShortLinear };

// Throws std::invalid_argument when a planar sprite's x or width is not a multiple of 4.
std::vector<uint8_t> encode_sprite(SpriteForm form, int x, int y, const Canvas& image);

struct DecodedSprite {
  int x = 0, y = 0;
  Canvas image;  // colour 0 kept as 0
};
DecodedSprite decode_sprite(SpriteForm form, const std::vector<uint8_t>& bytes);

}  // namespace datac
