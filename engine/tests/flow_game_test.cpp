// Whole games of the fixture table from the command tail to the exit: serve, plunger, drain,
// end of ball, game over and the score mailbox; demo mode; the deferred drawing and the
// hit-lamp flash that rules start from inside the timer interrupt.
#include <gtest/gtest.h>

#include "engine/main_loop_steps.h"
#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "engine/tests/fixture/fixture_run.h"

namespace engine {
namespace {

using fixture::FixtureRun;
using fixture::kLauncherArea;
using fixture::Tail;

TEST(Game, OnePlayerThreeBallsToTheMailbox) {
  FixtureRun run;
  // Space every 400 frames: the plunger in play, the answer to the game-over screen after.
  for (uint64_t f = 200; f < 8000; f += 400) run.hold(f, f + 70, scan::kSpace);
  // Every ball scores a point once it has left the lane, so that no ball is given back.
  uint8_t scored_ball = 0;
  run.every_frame([&](uint64_t) {
    if (run.g.balls.ball_y[0] < 300 && scored_ball != run.g.ball_number) {
      scored_ball = run.g.ball_number;
      add_to_score(run.g, 1);
    }
  });
  EXPECT_EQ(run.run(8000), 0);
  EXPECT_EQ(run.g.game_over, 1);
  EXPECT_EQ(run.g.ball_number, 4);
  const uint32_t score = saved_score(run.g, 1);
  EXPECT_GE(score, 3u);
  EXPECT_EQ(run.m.peek(kLauncherArea.seg, kLauncherArea.off), 'S');
  EXPECT_EQ(run.m.peekd(kLauncherArea.seg, uint16_t(kLauncherArea.off + 2)), score);
}

TEST(Game, DemoEndsAtAnyKeyWithoutGameOverScreen) {
  Tail tail;
  tail.players = 'D';
  tail.format_marker = false;
  FixtureRun run(tail);
  run.tap(300, scan::kB);
  EXPECT_EQ(run.run(400), 0);
  EXPECT_LT(run.m.frames_displayed(), 300u + 18 + 5);  // the fade-out only
  EXPECT_EQ(run.g.demo, 1);
}

TEST(Game, KickerDrawingWaitsForTheMainLoop) {
  FixtureRun run;
  run.prepare_steps();
  // What a kicker hook does inside the interrupt: score, and the redraw asked for.
  add_to_score(run.g, 100);
  run.g.score_redraw = 1;
  honour_score_redraw(run.e);
  EXPECT_EQ(run.g.score_redraw, 0);
}

TEST(Game, NewHitLampFlashPutsThePendingLampBack) {
  FixtureRun run;
  run.prepare_steps();
  GameState& g = run.g;
  start_hit_lamp_flash(g, 6, 2, 3);
  start_hit_lamp_flash(g, 7, 2, 1);
  EXPECT_EQ(lamp_state(g, 6), 1) << "the first lamp is not left lit";
  EXPECT_EQ(lamp_state(g, 7), 2);
  hit_lamp_flash(run.e);
  EXPECT_EQ(lamp_state(g, 7), 2);
  hit_lamp_flash(run.e);
  EXPECT_EQ(lamp_state(g, 7), 1);
  EXPECT_EQ(g.hit_lamp, 0);
}

}  // namespace
}  // namespace engine
