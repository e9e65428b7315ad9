// Palette-flipper art: the picture holds all four poses of a flipper at once, each pixel in the
// index of the run of frames (first..last) that cover it, so that lighting the indexes of one
// frame shows that pose. Left flipper indexes 211-220, right 221-230.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace datac {

constexpr int kLeftFlipperBase = 211;
constexpr int kRightFlipperBase = 221;

// Index offset 0..9 of the run of frames first..last (0 <= first <= last <= 3):
// {0} {0,1} {0,1,2} {0..3} {1} {1,2} {1,2,3} {2} {2,3} {3}.
int flipper_run_offset(int first, int last);

// Eight lists (frames 0-3 left, 4-7 right) of ten (index, level) pairs, as the engine shows the
// palette flippers: the frame's indexes at `shown`, then the others at `hidden`.
std::vector<uint8_t> flipper_palette_lists(int shown, int hidden);

struct PlacedImage {
  int x = 0, y = 0;
  const Canvas* image = nullptr;  // its drawn pixels are the flipper's body in that pose
};

// Paints every picture pixel that the four poses cover. A pixel covered by frames that do not
// form one run (say 0 and 2) takes the run from its first to its last frame.
void paint_flipper_art(Canvas& picture, int base, const std::vector<PlacedImage>& poses);

}  // namespace datac
