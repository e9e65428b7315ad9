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

int fit_scale(int usable_w, int usable_h) {
  return std::max(1, std::min(usable_w / kScreenWidth, usable_h / kScreenHeight));
}

}  // namespace frontend
