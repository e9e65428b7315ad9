// A blank collision picture, a PhysicsState pointing at it and one table's physics rows.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/physics/bounce.h"
#include "engine/physics/physics_table.h"
#include "engine/physics/picture.h"
#include "engine/physics/probe_points.h"
#include "tables/registry.h"

namespace engine {

struct PhysicsFixture {
  std::vector<uint8_t> picture = std::vector<uint8_t>(kPictureSize, 0);
  PhysicsState state;
  PhysicsTable table;

  explicit PhysicsFixture(int table_number = 1) : table(tables::rows_of(table_number).physics) {
    state.picture = picture.data();
    state.params = table.default_params;
    state.flippers.flipper_position = state.flippers.flipper_old_position = {9, 9};
  }

  void place_ball(int slot, int x, int y, int vx = 0, int vy = 0, int level = 0) {
    BallState& b = state.balls;
    b.ball_x[slot] = static_cast<int16_t>(x);
    b.ball_y[slot] = static_cast<int16_t>(y);
    b.ball_vx[slot] = static_cast<int16_t>(vx);
    b.ball_vy[slot] = static_cast<int16_t>(vy);
    b.ball_active[slot] = 1;
    b.ball_level[slot] = static_cast<uint8_t>(level);
  }

  uint8_t& at(int x, int y) { return picture[y * kPictureWidth + x]; }

  void paint(int x, int y, int width, int height, uint8_t colour) {
    for (int row = y; row < y + height; ++row)
      for (int col = x; col < x + width; ++col) at(col, row) = colour;
  }

  // Paints the pixels under the given probes of a ball standing at (x, y).
  void paint_probes(int x, int y, std::initializer_list<int> probes, uint8_t colour) {
    for (int n : probes) at(x + probe_points[n - 1].dx, y + probe_points[n - 1].dy) = colour;
  }

  // The bounce of a wall contact, as the substep asks for it.
  void bounce(int slot) { bounce_ball(state, table, slot, param_restitution(state)); }

  // A hit list as the substep would have found it.
  void set_hits(std::span<const int> probes) {
    state.substep.hit_count = 0;
    for (int n : probes)
      state.substep.hit_list[state.substep.hit_count++] = static_cast<uint8_t>(n);
  }
  void set_hits(std::initializer_list<int> probes) {
    set_hits(std::span(probes.begin(), probes.size()));
  }
};

// A ball standing on a floor: its bottom probes, in the substep's order.
constexpr std::array<int, 8> kFloorHits{40, 39, 38, 37, 36, 35, 34, 33};

}  // namespace engine
