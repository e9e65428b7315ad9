/*
 * Builds the two kinds of palette-flipper data: paint_flipper_art gives each picture pixel covered
 * by any of the four poses the index of its frame run, and flipper_palette_lists turns the
 * engine's per-frame lists into (index, level) byte pairs.
 */
#include "palette_flipper.h"

#include <stdexcept>

#include "engine/physics/flipper_palette_lists.h"

namespace datac {

int flipper_run_offset(int first, int last) {
  // kRunStart[f] is the offset of the first run that starts at frame f. For example, first 1 and
  // last 3 give 4 + (3 - 1) = 6, which is the run {1,2,3}.
  static const int kRunStart[4] = {0, 4, 7, 9};
  if (first < 0 || last > 3 || first > last) throw std::invalid_argument("bad flipper frame run");
  return kRunStart[first] + (last - first);
}

std::vector<uint8_t> flipper_palette_lists(int shown, int hidden) {
  std::vector<uint8_t> out;
  for (const auto& list : engine::make_flipper_palette_lists(uint8_t(shown), uint8_t(hidden)))
    for (const engine::FlipperPalettePair& pair : list) {
      out.push_back(pair.index);
      out.push_back(pair.level);
    }
  return out;
}

void paint_flipper_art(Canvas& picture, int base, const std::vector<PlacedImage>& poses) {
  if (poses.size() != 4) throw std::invalid_argument("a flipper has four poses");
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      // Only the first and last covering frame are kept. A pixel drawn in frames 0 and 2 but not
      // in frame 1 still gets run 0..2, which is offset 2.
      int first = -1, last = -1;
      for (int f = 0; f < 4; ++f) {
        const PlacedImage& p = poses[f];
        int lx = x - p.x, ly = y - p.y;
        if (p.image->inside(lx, ly) && p.image->drawn(lx, ly)) {
          if (first < 0) first = f;
          last = f;
        }
      }
      if (first >= 0) picture.paint(x, y, base + flipper_run_offset(first, last));
    }
}

}  // namespace datac
