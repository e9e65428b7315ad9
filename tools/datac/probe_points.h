// The 48 rim points of the 15 x 14 ball at which the physics reads the picture, as (dx, dy) from
// the ball's top-left pixel, numbered 1 to 48 (entry 0 is probe 1): the physics' own table.
#pragma once

#include <array>

#include "canvas.h"
#include "engine/physics/probe_points.h"

namespace datac {

inline constexpr int kBallWidth = engine::kBallWidth;
inline constexpr int kBallHeight = engine::kBallHeight;

inline constexpr std::array<Point, engine::kProbeCount> kProbePoints = [] {
  std::array<Point, engine::kProbeCount> points{};
  for (size_t i = 0; i < points.size(); ++i)
    points[i] = {engine::probe_points[i].dx, engine::probe_points[i].dy};
  return points;
}();

}  // namespace datac
