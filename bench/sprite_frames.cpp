// The drawing of a sprite-heavy frame on the fixture table, headless, without physics: the
// pages flip, the last frame's backgrounds come back, blinking lamps and the flippers are
// drawn, three balls save their backgrounds and are drawn, and a large message's dots are put
// back and drawn again. Each iteration is one frame; the figure is the time per frame, with
// the direct path into the planes (argument 1) and with every byte through the ports and the
// window (argument 0).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/main_loop_steps.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/tests/fixture/fixture_run.h"
#include "graphics/lamps.h"

namespace {

using engine::fixture::FixtureRun;

void place_three_balls(engine::BallState& b) {
  for (int s = 0; s < 3; ++s) {
    b.ball_active[s] = 1;
    b.ball_x[s] = int16_t(70 + 60 * s);
    b.ball_y[s] = int16_t(120 + 40 * s);
    b.ball_vx[s] = 0;
    b.ball_vy[s] = 0;
  }
}

void SpriteHeavyFrame(benchmark::State& state) {
  FixtureRun run;
  run.vga.allow_direct_access(state.range(0) != 0);
  run.prepare_steps();
  engine::Engine& e = run.e;
  for (int n = 1; n <= engine::fixture::kLampCount; ++n)
    engine::lamp_state(run.g, n) = gfx::kLampBlinkA;
  engine::show_message(e, "PLAYER 1 UP", engine::kFontLarge, engine::style::kStill,
                       engine::message_at(150));
  for (auto _ : state) {
    place_three_balls(run.g.balls);
    engine::step_view(e);
    engine::step_restore_and_redraw(e);
    engine::step_balls(e);
    engine::animate_message(e);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SpriteHeavyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

}  // namespace
