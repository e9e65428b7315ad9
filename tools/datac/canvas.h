// An indexed-colour image being painted: the playfield picture or one sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datac {

constexpr int kTransparent = -1;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, int fill = kTransparent);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Colour index at (x, y), or kTransparent.
  int at(int x, int y) const { return pixels_[index(x, y)]; }
  // Paints one pixel (clipped) and marks it as drawn by this canvas's own primitives.
  void paint(int x, int y, int colour);
  // Sets a pixel without marking it drawn: backgrounds copied from elsewhere.
  void put_base(int x, int y, int colour);
  bool drawn(int x, int y) const { return drawn_[index(x, y)] != 0; }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_ = 0;
  int height_ = 0;
  std::vector<int16_t> pixels_;
  std::vector<uint8_t> drawn_;
};

}  // namespace datac
