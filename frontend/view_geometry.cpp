#include "frontend/view_geometry.h"

#include <algorithm>
#include <cstdint>

namespace frontend {

Rect screen_rect(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Rect r;
  // Compare width * 3 with height * 4 to pick the side that limits, without rounding drift.
  if (int64_t(width) * 3 >= int64_t(height) * 4) {
    r.h = height;
    r.w = int(int64_t(height) * 4 / 3);
  } else {
    r.w = width;
    r.h = int(int64_t(width) * 3 / 4);
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

int prescale(int src_w, int src_h, const Rect& dst) {
  if (src_w <= 0 || src_h <= 0) return 1;
  return std::max(1, std::min(dst.w / src_w, dst.h / src_h));
}

Layout layout(int width, int height, int src_w, int src_h) {
  Layout l;
  l.screen = screen_rect(width, height);
  l.prescale = prescale(src_w, src_h, l.screen);
  l.smooth = l.screen.w != src_w * l.prescale || l.screen.h != src_h * l.prescale;
  const Rect& s = l.screen;
  const auto bar = [](Rect r) { return r.w > 0 && r.h > 0 ? r : Rect{}; };
  // The screen spans the window's full height (bars left and right) or full width (above and
  // below).
  if (s.h == height)
    l.borders = {bar({0, 0, s.x, height}), bar({s.x + s.w, 0, width - s.x - s.w, height})};
  else l.borders = {bar({0, 0, width, s.y}), bar({0, s.y + s.h, width, height - s.y - s.h})};
  return l;
}

int fit_scale(int usable_w, int usable_h) {
  return std::max(1, std::min(usable_w / kScreenWidth, usable_h / kScreenHeight));
}

}  // namespace frontend
