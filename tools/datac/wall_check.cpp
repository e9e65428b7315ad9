/*
 * Finds wall pixels a ball could slip into without any rim probe touching a wall. It builds the
 * collision picture, marks the pixels that are solid on the chosen level and works out which ball
 * cells lie inside the probe ring. It then tests every ball position using prefix sums. A position
 * is reported when no probe is on a wall, some wall lies inside the ring, and a position that is
 * fully clear lies within 4 pixels on each axis.
 */
#include "wall_check.h"

#include <set>

#include "probe_points.h"

namespace datac {
namespace {

// Every left column at which the whole ball fits across the picture.
constexpr int kPositionsX = kPictureWidth - kBallWidth + 1;
constexpr int kPositionsY = 384;  // balls at row 384 or below are not tested

// Row spans (first, last column) strictly inside the probe ring, per ball row.
std::vector<std::pair<int, int>> interior_spans() {
  constexpr int W = kBallWidth + 2, H = kBallHeight + 2;  // padded by one on each side
  int grid[H][W] = {};
  // Probe points are offsets from the ball's top left; adding 1 shifts them into the padding so
  // the fill can start outside the ring.
  for (Point p : kProbePoints) grid[p.y + 1][p.x + 1] = 1;  // ring
  std::vector<Point> todo{{0, 0}};
  grid[0][0] = 2;  // outside
  // A four-way fill from the padded corner cannot pass between diagonally adjacent probes, so
  // cells still 0 afterwards are enclosed by the ring.
  while (!todo.empty()) {
    Point p = todo.back();
    todo.pop_back();
    const Point steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (Point s : steps) {
      int x = p.x + s.x, y = p.y + s.y;
      if (x >= 0 && y >= 0 && x < W && y < H && grid[y][x] == 0) {
        grid[y][x] = 2;
        todo.push_back({x, y});
      }
    }
  }
  // {1, 0} has first > last and stands for a row with no interior cells.
  std::vector<std::pair<int, int>> spans(kBallHeight, {1, 0});
  for (int y = 0; y < kBallHeight; ++y)
    for (int x = 0; x < kBallWidth; ++x)
      if (grid[y + 1][x + 1] == 0) {
        if (spans[y].first > spans[y].second) spans[y] = {x, x};
        else spans[y].second = x;
      }
  return spans;
}

}  // namespace

Canvas collision_picture(const Model& model) {
  Canvas c = model.picture;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (model.flipper_art.contains(c.at(x, y))) c.put_base(x, y, model.flipper_art_cleared_to);
  return c;
}

std::vector<std::string> check_wall_thickness(const Model& model, int level, size_t limit) {
  const Canvas pic = collision_picture(model);
  const std::vector<ColourRange>& solid = model.bands[level].solid;
  std::vector<uint8_t> wall(size_t(kPictureWidth) * kPictureHeight);
  // row_sum[y][x + 1] counts solid pixels in columns 0..x of row y, so the run a..b costs row[b +
  // 1] - row[a].
  std::vector<int> row_sum(size_t(kPictureWidth + 1) * kPictureHeight, 0);  // per-row prefix sums
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x) {
      bool s = in_any(solid, pic.at(x, y));
      wall[size_t(y) * kPictureWidth + x] = s;
      row_sum[size_t(y) * (kPictureWidth + 1) + x + 1] =
          row_sum[size_t(y) * (kPictureWidth + 1) + x] + s;
    }
  auto is_wall = [&](int x, int y) { return wall[size_t(y) * kPictureWidth + x] != 0; };
  const auto spans = interior_spans();

  // free: no probe on a wall; clean: free with nothing solid inside either.
  std::vector<uint8_t> free_at(size_t(kPositionsX) * kPositionsY), inner(free_at.size());
  // Two-dimensional prefix sum of clean positions, one row and one column larger so that index 0
  // holds the empty sum.
  std::vector<int> clean_sum(size_t(kPositionsX + 1) * (kPositionsY + 1), 0);
  for (int y = 0; y < kPositionsY; ++y)
    for (int x = 0; x < kPositionsX; ++x) {
      bool f = true;
      for (Point p : kProbePoints)
        if (is_wall(x + p.x, y + p.y)) {
          f = false;
          break;
        }
      int n = 0;
      for (int r = 0; r < kBallHeight; ++r) {
        if (spans[r].first > spans[r].second) continue;
        const int* row = &row_sum[size_t(y + r) * (kPictureWidth + 1)];
        n += row[x + spans[r].second + 1] - row[x + spans[r].first];
      }
      size_t i = size_t(y) * kPositionsX + x;
      free_at[i] = f;
      inner[i] = n > 0;
      int clean = f && n == 0;
      clean_sum[size_t(y + 1) * (kPositionsX + 1) + x + 1] =
          clean + clean_sum[size_t(y) * (kPositionsX + 1) + x + 1] +
          clean_sum[size_t(y + 1) * (kPositionsX + 1) + x] -
          clean_sum[size_t(y) * (kPositionsX + 1) + x];
    }
  // True when any clean position lies within 4 on both axes, a 9 by 9 window clipped to the
  // positions, i.e. one substep away.
  auto clean_near = [&](int x, int y) {
    int x0 = std::max(0, x - 4), y0 = std::max(0, y - 4);
    int x1 = std::min(kPositionsX - 1, x + 4), y1 = std::min(kPositionsY - 1, y + 4);
    auto at = [&](int cx, int cy) { return clean_sum[size_t(cy) * (kPositionsX + 1) + cx]; };
    return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) > 0;
  };

  std::vector<std::string> out;
  std::set<std::pair<int, int>> reported;
  size_t more = 0;
  for (int y = 0; y < kPositionsY; ++y)
    for (int x = 0; x < kPositionsX; ++x) {
      size_t i = size_t(y) * kPositionsX + x;
      if (!free_at[i] || !inner[i] || !clean_near(x, y)) continue;
      for (int r = 0; r < kBallHeight; ++r)
        for (int k = spans[r].first; k <= spans[r].second; ++k) {
          int wx = x + k, wy = y + r;
          // Each wall pixel is reported or counted once, even when many positions cover it.
          if (!is_wall(wx, wy) || !reported.insert({wx, wy}).second) continue;
          if (out.size() < limit) {
            out.push_back("wall too thin at (" + std::to_string(wx) + ", " + std::to_string(wy) +
                          "), colour " + std::to_string(pic.at(wx, wy)) +
                          (level ? " on the ramp level" : "") +
                          ": a ball moving 4 pixels can reach (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") with it inside and no probe touching a wall");
          } else {
            ++more;
          }
        }
    }
  if (more) out.push_back("... and " + std::to_string(more) + " more thin wall pixels");
  return out;
}

}  // namespace datac
