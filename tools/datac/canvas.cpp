/*
 * A Canvas holds two row-major arrays of width * height: colour indices, starting at fill, and
 * drawn flags, starting at 0. Writes outside are dropped; paint sets the flag and put_base does
 * not.
 */
#include "canvas.h"

namespace datac {

Canvas::Canvas(int width, int height, int fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, static_cast<int16_t>(fill)),
      drawn_(static_cast<size_t>(width) * height, 0) {}

void Canvas::paint(int x, int y, int colour) {
  if (!inside(x, y)) return;
  pixels_[index(x, y)] = static_cast<int16_t>(colour);
  drawn_[index(x, y)] = 1;
}

void Canvas::put_base(int x, int y, int colour) {
  if (!inside(x, y)) return;
  pixels_[index(x, y)] = static_cast<int16_t>(colour);
}

}  // namespace datac
