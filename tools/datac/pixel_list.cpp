/*
 * Turns picture points into PixelList offsets and builds the point lists behind them. half_offset
 * and written_place check points against a 320 by 400 picture, connected_edge joins waypoints with
 * the raster code's line_points, and mirror_points reflects a list; no state is kept between
 * calls.
 */
#include "pixel_list.h"

#include <cstdlib>
#include <stdexcept>

#include "raster.h"

namespace datac {

// On an unknown word it returns false and leaves half as it was.
bool parse_half(const std::string& word, Half& half) {
  if (word == "upper") half = Half::kUpper;
  else if (word == "lower") half = Half::kLower;
  else if (word == "whole") half = Half::kWhole;
  else return false;
  return true;
}

Point written_place(Point p, int shift) {
  // The offset runs on across rows, so (318, 0) with shift 5 gives offset 323 and lands at (3, 1).
  const long offset = long(p.y) * 320 + p.x + shift;
  if (offset < 0 || offset >= 320L * 400)
    throw std::invalid_argument("point (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                ") written " + std::to_string(shift) +
                                " bytes on lies outside the picture");
  return {int(offset % 320), int(offset / 320)};
}

uint16_t half_offset(Point p, Half half) {
  const int first = half == Half::kLower ? 200 : 0;
  const int last = half == Half::kUpper ? 199 : 399;
  if (p.x < 0 || p.x > 319 || p.y < first || p.y > last)
    throw std::invalid_argument("point (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                ") lies outside the picture half of this list");
  // A whole-picture list counts rows from 0, so only points up to row 204 fit: (255, 204) gives
  // 65535, while (256, 204) throws.
  const long offset = long(p.y - first) * 320 + p.x;
  if (offset > 0xFFFF)
    throw std::invalid_argument("point (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                ") is beyond a 16-bit offset");
  return uint16_t(offset);
}

std::vector<Point> connected_edge(const std::vector<Point>& waypoints, int count) {
  // The 8-connected path, and for each diagonal step the index where its corner would go.
  std::vector<Point> path;
  for (size_t s = 0; s + 1 < waypoints.size(); ++s) {
    std::vector<Point> seg = line_points(waypoints[s], waypoints[s + 1]);
    // Each later segment starts on the previous one's last point, so that shared point is skipped.
    path.insert(path.end(), seg.begin() + (path.empty() ? 0 : 1), seg.end());
  }
  if (waypoints.size() == 1) path.push_back(waypoints[0]);
  int diagonals = 0;
  for (size_t i = 1; i < path.size(); ++i)
    if (path[i].x != path[i - 1].x && path[i].y != path[i - 1].y) ++diagonals;
  const int natural8 = int(path.size());
  // Count 0 asks for every corner, which turns each diagonal step into two sideways or up/down
  // steps.
  if (count == 0) count = natural8 + diagonals;
  if (count < natural8)
    throw std::invalid_argument("a connected edge through these points needs at least " +
                                std::to_string(natural8) + " points");
  // Example: (0,0) to (3,3) gives 4 path points and 3 diagonals; count 5 keeps 1 corner, placed
  // only at the third diagonal, where 3*1/3 first exceeds 2*1/3: (0,0), (1,1), (2,2), (3,2),
  // (3,3).
  const int corners = std::min(count - natural8, diagonals);
  std::vector<Point> out;
  int d = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (i > 0 && path[i].x != path[i - 1].x && path[i].y != path[i - 1].y) {
      // Keep corner d when the running share of kept corners steps up here.
      if ((d + 1) * corners / diagonals > d * corners / diagonals)
        out.push_back({path[i].x, path[i - 1].y});
      ++d;
    }
    out.push_back(path[i]);
  }
  while (int(out.size()) < count) out.push_back(out.back());
  return out;
}

std::vector<Point> mirror_points(const std::vector<Point>& points, int axis) {
  std::vector<Point> out;
  for (Point p : points) out.push_back({axis - p.x, p.y});
  return out;
}

}  // namespace datac
