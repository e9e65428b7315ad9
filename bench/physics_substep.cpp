// Substeps per second with three balls in play on a walled box with slopes, kickers and two
// working flippers; gravity is added every third substep as the main loop does once per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/picture.h"
#include "engine/physics/substep.h"
#include "engine/state.h"

namespace {

using namespace engine;

constexpr uint8_t kWall = 220;
constexpr uint8_t kKicker = 208;

struct Playfield {
  std::vector<uint8_t> picture = std::vector<uint8_t>(kPictureSize, 0);
  std::vector<uint16_t> shape_points[2][10];
  PhysicsTable table;
  GameState state;
  int64_t drained = 0;

  void paint(int x0, int y0, int w, int h, uint8_t colour) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) picture[y * kPictureWidth + x] = colour;
  }

  Playfield() {
    paint(0, 0, kPictureWidth, 4, kWall);
    paint(0, 0, 4, kPictureHeight, kWall);
    paint(kPictureWidth - 4, 0, 4, kPictureHeight, kWall);
    paint(0, 392, kPictureWidth, 8, kWall);
    for (int i = 0; i < 60; ++i) {  // slopes down towards the flippers
      paint(4 + i, 300 + i, 2, 2, kWall);
      paint(kPictureWidth - 6 - i, 300 + i, 2, 2, kWall);
    }
    for (int k = 0; k < 3; ++k) paint(80 + 70 * k, 120 + 30 * (k % 2), 16, 16, kKicker);
    // Flippers: a line from the pivot that tilts with the position.
    for (int side = 0; side < 2; ++side)
      for (int p = 0; p < 10; ++p)
        for (int i = 0; i < 50; ++i) {
          const int x = side == 0 ? 85 + i : 210 - i;
          const int y = 368 + (p - 4) * i / 10;
          shape_points[side][p].push_back(static_cast<uint16_t>((y - 200) * kPictureWidth + x));
        }
    for (int side = 0; side < 2; ++side)
      for (int p = 0; p < 10; ++p) table.flipper_shapes[side][p] = shape_points[side][p];
    table.on_kicker_hit = [](PhysicsState& s, uint32_t, int, int) {
      s.bumper_kick = static_cast<uint8_t>(s.params.kicker_kick);
      s.trigger_cooldown = 3;
    };
    state.picture = picture.data();
    state.params = table.default_params;
    const int16_t start_x[3] = {60, 150, 240};
    for (int slot = 0; slot < 3; ++slot) {
      state.balls.ball_active[slot] = 1;
      state.balls.ball_x[slot] = start_x[slot];
      state.balls.ball_y[slot] = 40;
      state.balls.ball_vx[slot] = static_cast<int16_t>(150 - 100 * slot);
    }
  }

  // The main loop's share between substeps: gravity, serving a drained ball again, cooldown,
  // flipper keys.
  void frame(int64_t n) {
    for (int slot = 0; slot < 3; ++slot) {
      if (state.balls.ball_vy[slot] <= 320) state.balls.ball_vy[slot] += state.params.gravity;
      if (state.balls.ball_y[slot] >= 399) {
        state.balls.ball_y[slot] = 40;
        state.balls.ball_vy[slot] = 0;
        ++drained;
      }
    }
    if (state.trigger_cooldown > 0) --state.trigger_cooldown;
    state.key_left_flipper = (n / 40) % 2;
    state.key_right_flipper = (n / 55) % 2;
  }
};

void BM_PhysicsSubstepThreeBalls(benchmark::State& bench) {
  Playfield field;
  int64_t substeps = 0;
  for (auto _ : bench) {
    if (substeps % 3 == 0) field.frame(substeps / 3);
    physics_substep(field.state, field.table);
    benchmark::DoNotOptimize(field.state.balls);
    ++substeps;
  }
  bench.SetItemsProcessed(substeps);
  bench.counters["drained"] = static_cast<double>(field.drained);
}
BENCHMARK(BM_PhysicsSubstepThreeBalls);

}  // namespace
