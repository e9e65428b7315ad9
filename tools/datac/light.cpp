/*
 * Shifts each pixel's value in the area by an amount that falls off smoothly from the centre to
 * the edge. Noise dithers the fractional part of each shift, and the result is clamped to the
 * colour range that holds the pixel.
 */
#include "light.h"

#include <algorithm>
#include <cmath>

namespace datac {

void light_falloff(Canvas& c, const PaintArea& area, int centre, int edge) {
  const int x0 = std::max(0, std::min(area.a.x, area.b.x));
  const int y0 = std::max(0, std::min(area.a.y, area.b.y));
  const int x1 = std::min(c.width() - 1, std::max(area.a.x, area.b.x));
  const int y1 = std::min(c.height() - 1, std::max(area.a.y, area.b.y));
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  const double rx = std::max(1.0, (x1 - x0) / 2.0), ry = std::max(1.0, (y1 - y0) / 2.0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int colour = c.at(x, y);
      const ColourRange* r = nullptr;
      // When several `within` ranges hold the colour, the last one listed is used for the clamp.
      for (const ColourRange& w : area.within)
        if (w.contains(colour)) r = &w;
      if (!r) continue;
      // For example, with centre 4 and edge 0, t = 0.5 gives 1 - 0.25 * 2 = 0.5 and a step of 2. A
      // step of 2.3 becomes 3 where the noise fraction is at least 0.7, and 2 elsewhere.
      const double t = std::min(1.0, std::hypot((x - cx) / rx, (y - cy) / ry));
      const double step = edge + (centre - edge) * (1 - t * t * (3 - 2 * t));
      // Interleaved gradient noise: a threshold without a visible grid.
      const double f = 52.9829189 * (0.06711056 * x + 0.00583715 * y);
      const int move = int(std::floor(step + (f - std::floor(f))));
      c.paint(x, y, std::clamp(colour + move, r->first, r->last));
    }
}

}  // namespace datac
