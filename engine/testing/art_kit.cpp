#include "engine/testing/art_kit.h"

namespace engine::test {

void PictureArt::thick_line(int x0, int y0, int x1, int y1, int t, uint8_t c) {
  line_points(x0, y0, x1, y1, [&](int x, int y) { rect(x, y, x + t - 1, y + t - 1, c); });
}

void PictureArt::disc(int cx, int cy, int r, uint8_t c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) put(cx + x, cy + y, c);
}

}  // namespace engine::test
