// Fixed tables of the bounce, the same in every table program.
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/physics_state.h"

namespace engine {

struct Vec16 {
  int16_t x, y;
};

// Entry e points from the ball's centre towards probe point e + 1 on an ellipse of half-axes
// 61 and 40; Dx to the right, Dy upwards. The inward normal in screen terms is (-Dx, Dy).
constexpr std::array<Vec16, kProbeCount> bounce_directions{{
    {61, 1},    {59, 7},    {57, 13},   {54, 19},   {48, 24},   {42, 27},   {35, 32},   {28, 35},
    {20, 37},   {12, 38},   {7, 39},    {2, 40},    {-2, 40},   {-7, 39},   {-12, 38},  {-20, 37},
    {-28, 35},  {-35, 32},  {-42, 29},  {-48, 24},  {-54, 19},  {-57, 13},  {-59, 7},   {-61, 2},
    {-61, -1},  {-59, -7},  {-57, -13}, {-54, -19}, {-48, -24}, {-42, -27}, {-35, -32}, {-28, -35},
    {-20, -37}, {-12, -38}, {-7, -39},  {-2, -40},  {2, -40},   {7, -39},   {12, -38},  {20, -37},
    {28, -35},  {35, -32},  {42, -29},  {48, -24},  {54, -19},  {57, -13},  {59, -7},   {61, -1},
}};

constexpr Vec16 inward_normal(int entry) {
  return {static_cast<int16_t>(-bounce_directions[entry].x), bounce_directions[entry].y};
}

// One pixel away from the contact of entry e, in screen terms (x right, y down).
constexpr std::array<Vec16, kProbeCount> pushout_table = [] {
  std::array<Vec16, kProbeCount> table{};
  struct Band {
    int first, last;
    Vec16 move;
  };
  constexpr Band bands[] = {
      {0, 3, {-1, 0}},   {4, 7, {-1, 1}},   {8, 15, {0, 1}},    {16, 19, {1, 1}},  {20, 27, {1, 0}},
      {28, 31, {1, -1}}, {32, 39, {0, -1}}, {40, 43, {-1, -1}}, {44, 47, {-1, 0}},
  };
  for (const Band& band : bands)
    for (int e = band.first; e <= band.last; ++e) table[e] = band.move;
  return table;
}();

// Flipper-top kick by flipper position (0 up .. 9 rest).
constexpr std::array<int16_t, 10> flipper_kick_x{-3, -2, -1, -1, 1, 2, 3, 4, 4, 5};
constexpr std::array<int16_t, 10> flipper_kick_y{48, 49, 50, 50, 49, 49, 48, 47, 46, 46};

}  // namespace engine
