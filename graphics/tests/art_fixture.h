// Sprite bytes built in the tests, in the stored forms, from a pixel function (column, row).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace gfx::test {

using PixelFn = std::function<uint8_t(int column, int row)>;

// Low byte first.
inline void put_word(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

// Writes a header of x, y, bytes per plane and rows. Then, for each row, the four planes follow in
// turn, with byte i of plane p holding column 4 * i + p. For example, bytes 3 makes a sprite 12
// pixels wide.
inline std::vector<uint8_t> planar(int x, int y, int bytes, int rows, const PixelFn& pixel) {
  std::vector<uint8_t> out;
  for (int v : {x, y, bytes, rows}) put_word(out, v);
  for (int r = 0; r < rows; ++r)
    for (int plane = 0; plane < 4; ++plane)
      for (int i = 0; i < bytes; ++i) out.push_back(pixel(4 * i + plane, r));
  return out;
}

// Width and height words, followed by the pixels row by row.
inline std::vector<uint8_t> short_linear(int width, int height, const PixelFn& pixel) {
  std::vector<uint8_t> out;
  put_word(out, width);
  put_word(out, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) out.push_back(pixel(c, r));
  return out;
}

// Puts the position words in front of the short form.
inline std::vector<uint8_t> linear(int x, int y, int width, int height, const PixelFn& pixel) {
  std::vector<uint8_t> out;
  put_word(out, x);
  put_word(out, y);
  const auto body = short_linear(width, height, pixel);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline PixelFn solid(uint8_t colour) {
  return [colour](int, int) { return colour; };
}

}  // namespace gfx::test
