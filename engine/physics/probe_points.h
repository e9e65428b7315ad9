// The 48 probe points on the rim of the 15 x 14 ball, numbered 1 to 48 from the middle of the
// right side upwards, across the top, down the left side, along the bottom and up again.
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/physics_state.h"
#include "engine/physics/picture.h"

namespace engine {

struct ProbePoint {
  int8_t dx, dy;
};

// probe_points[n - 1] is point n.
constexpr std::array<ProbePoint, kProbeCount> probe_points{{
    {14, 6},  {14, 5},  {14, 4},  {13, 3},  {13, 2},  {12, 2}, {12, 1}, {11, 1}, {10, 0}, {9, 0},
    {8, 0},   {7, 0},   {7, 0},   {6, 0},   {5, 0},   {4, 0},  {3, 1},  {2, 1},  {2, 2},  {1, 2},
    {1, 3},   {0, 4},   {0, 5},   {0, 6},   {0, 7},   {0, 8},  {0, 9},  {1, 10}, {1, 11}, {2, 11},
    {2, 12},  {3, 12},  {4, 13},  {5, 13},  {6, 13},  {7, 13}, {7, 13}, {8, 13}, {9, 13}, {10, 13},
    {11, 12}, {12, 12}, {12, 11}, {13, 11}, {13, 10}, {14, 9}, {14, 8}, {14, 7},
}};

// The same points as picture offsets dy * 320 + dx.
constexpr std::array<int16_t, kProbeCount> probe_offsets = [] {
  std::array<int16_t, kProbeCount> offsets{};
  for (int i = 0; i < kProbeCount; ++i)
    offsets[i] = static_cast<int16_t>(probe_points[i].dy * kPictureWidth + probe_points[i].dx);
  return offsets;
}();

}  // namespace engine
