// An RGB image and its PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dataview {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;

  RgbImage(int w, int h) : width(w), height(h), pixels(size_t(w) * h) {}
  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
  }
  Rgb get(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Throws std::runtime_error when the file cannot be written.
void write_png(const std::string& path, const RgbImage& image);

}  // namespace dataview
