// The 48 rim points of the 15 x 14 ball at which the physics reads the picture, as (dx, dy) from
// the ball's top-left pixel, numbered 1 to 48 (entry 0 is probe 1).
#pragma once

#include <array>

#include "canvas.h"

namespace datac {

inline constexpr int kBallWidth = 15;
inline constexpr int kBallHeight = 14;

inline constexpr std::array<Point, 48> kProbePoints = {{
    {14, 6}, {14, 5}, {14, 4}, {13, 3}, {13, 2}, {12, 2}, {12, 1}, {11, 1}, {10, 0}, {9, 0},
    {8, 0},  {7, 0},  {7, 0},  {6, 0},  {5, 0},  {4, 0},  {3, 1},  {2, 1},  {2, 2}, {1, 2},
    {1, 3},  {0, 4},  {0, 5},  {0, 6},  {0, 7},  {0, 8},  {0, 9},  {1, 10}, {1, 11}, {2, 11},
    {2, 12}, {3, 12}, {4, 13}, {5, 13}, {6, 13}, {7, 13}, {7, 13}, {8, 13}, {9, 13}, {10, 13},
    {11, 12}, {12, 12}, {12, 11}, {13, 11}, {13, 10}, {14, 9}, {14, 8}, {14, 7},
}};

}  // namespace datac
