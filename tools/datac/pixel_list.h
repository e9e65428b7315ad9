// PixelLists: picture pixels given as offsets into one half of the picture (or the whole).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace datac {

enum class Half { kUpper, kLower, kWhole };

// Offset of a pixel in the half: (y - first row) * 320 + x. Throws when outside the half.
uint16_t half_offset(Point p, Half half);
bool parse_half(const std::string& word, Half& half);

// A connected one-pixel edge through the waypoints, with exactly `count` points (0 = natural
// count). The natural edge steps only sideways or up/down (4-connected); to meet a smaller count
// some corner pixels are left out, evenly spread, so diagonal steps appear; to meet a larger one
// the last point is repeated. Throws std::invalid_argument when even the diagonal edge needs
// more than `count` points.
std::vector<Point> connected_edge(const std::vector<Point>& waypoints, int count);

// The pixel the program writes for a list's point when it adds `shift` bytes to the offset.
// Throws std::invalid_argument when that lies outside the picture.
Point written_place(Point p, int shift);

// Point for point mirror image about the vertical line x = axis / 2 (x becomes axis - x).
std::vector<Point> mirror_points(const std::vector<Point>& points, int axis);

}  // namespace datac
