// Frames per second of the fixture table in demo mode with three balls in play, headless:
// each iteration is one main-loop frame (steps 1 to 10, the substeps of the timer handler, the
// VGA's displayed frame). The goal is 20,000 frames a second on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/main_loop_steps.h"
#include "engine/start_up.h"
#include "engine/tests/fixture/fixture_run.h"
#include "platform/mixer.h"

namespace {

using engine::fixture::FixtureRun;

// Balls 1 and 2 join the demo ball near the top whenever they have drained.
void keep_three_balls(engine::BallState& b) {
  for (int s = 1; s <= 2; ++s) {
    if (b.ball_active[s]) continue;
    b.ball_active[s] = 1;
    b.ball_x[s] = int16_t(60 + 80 * s);
    b.ball_y[s] = 40;
    b.ball_vx[s] = int16_t(s == 1 ? 120 : -90);
    b.ball_vy[s] = 0;
  }
}

void DemoWithThreeBalls(benchmark::State& state) {
  engine::fixture::Tail tail;
  tail.players = 'D';
  tail.format_marker = false;
  std::string text = tail.text();
  text[2] = 'A';  // an address character that stands for no nibble: no driver
  FixtureRun run(text);
  // As the headless runtime runs a program: no picture composed (the fixture's default), no
  // sound kept.
  run.m.add_frame_observer([](pc::Machine& m, const pc::Frame&) { m.mixer().skip_until(m.now()); });
  run.run_routine(uint64_t(1) << 40, [&] {
    engine::reset_game_state(run.e);
    engine::read_launch_parameters(run.e);
    engine::start_up(run.e);
    for (auto _ : state) {
      keep_three_balls(run.g.balls);
      engine::run_frame(run.e);
    }
  });
  state.SetItemsProcessed(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DemoWithThreeBalls)->Unit(benchmark::kMicrosecond);

}  // namespace
