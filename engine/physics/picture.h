// The collision copy of the 320 x 400 playfield picture, as the physics reads and writes it.
#pragma once

#include <cstdint>

namespace engine {

constexpr int32_t kPictureWidth = 320;
constexpr int32_t kPictureHeight = 400;
constexpr int32_t kPictureSize = kPictureWidth * kPictureHeight;
constexpr int32_t kLowerHalf = kPictureSize / 2;  // flipper shapes index rows 200-399

constexpr uint8_t kFlipperColour = 223;
constexpr uint8_t kFlipperEraseColour = 42;

// Colour at a picture offset; 0 (never a wall) outside the picture, so a ball that ran away
// reads nothing it should not.
inline uint8_t picture_colour(const uint8_t* picture, int32_t offset) {
  return picture != nullptr && offset >= 0 && offset < kPictureSize ? picture[offset] : 0;
}

inline void set_picture_colour(uint8_t* picture, int32_t offset, uint8_t colour) {
  if (picture != nullptr && offset >= 0 && offset < kPictureSize) picture[offset] = colour;
}

}  // namespace engine
