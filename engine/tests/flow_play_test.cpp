// Play in the main loop: the plunger, nudges and tilt, drain and serve, the serve countdown,
// the debounced keys, the demo autopilot and the debug pushes.
#include <gtest/gtest.h>

#include "engine/interrupts.h"
#include "engine/main_loop_steps.h"
#include "engine/scan_codes.h"
#include "engine/tests/fixture/fixture_run.h"
#include "tables/registry.h"

namespace engine {
namespace {

class Play : public ::testing::Test {
 protected:
  explicit Play(int table = 1) {
    if (table != 1) run.table.profile.flow = tables::rows_of(table).flow;
    run.prepare_steps();
    run.table.profile.flow.ball_end.end_of_ball = [](Engine& en) {
      ++en.g.bonus_total;
    };  // counts calls
  }
  BallState& balls() { return g.balls; }

  fixture::FixtureRun run;
  GameState& g = run.g;
  Engine& e = run.e;
};

TEST_F(Play, PlungerReleasesAbove700WhileSpaceIsHeld) {
  g.key_plunger = 1;
  for (int frame = 1; frame <= 58; ++frame) step_plunger_lane(e);
  EXPECT_EQ(g.plunger_pull, 696);
  EXPECT_EQ(balls().ball_vy[0], 0);
  g.mode = 2;
  g.mode_seconds = 30;
  step_plunger_lane(e);  // pull 708: fired although Space is still held
  EXPECT_EQ(g.plunger_pull, 0);
  EXPECT_EQ(balls().ball_vy[0], -708);
  EXPECT_EQ(balls().ball_y[0], 345);
  EXPECT_EQ(balls().ball_vx[0], 0);
  EXPECT_EQ(g.sound_request, 6);
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(g.mode_seconds, 0);
}

TEST_F(Play, ArrowsScrollInsteadOfPulling) {
  g.view_row = 178;
  g.key_plunger = 1;
  g.key_arrow_up = 1;
  for (int frame = 0; frame < 3; ++frame) step_plunger_lane(e);
  EXPECT_EQ(g.manual_scroll, 175);
  EXPECT_EQ(g.plunger_pull, 0);
  g.key_arrow_up = 0;
  g.key_arrow_down = 1;
  step_plunger_lane(e);
  EXPECT_EQ(g.manual_scroll, 176);
}

class HeldPlunger : public Play {
 protected:
  HeldPlunger() : Play(4) {}
};

TEST_F(HeldPlunger, StopsAt708AndFiresOnRelease) {
  g.key_ctrl = 1;  // table4's Ctrl pulls too
  for (int frame = 0; frame < 100; ++frame) step_plunger_lane(e);
  EXPECT_EQ(g.plunger_pull, 708);
  EXPECT_EQ(balls().ball_vy[0], 0);
  g.key_ctrl = 0;
  step_plunger_lane(e);
  EXPECT_EQ(balls().ball_vy[0], -708);
  EXPECT_EQ(g.plunger_pull, 0);
}

TEST_F(Play, NudgesEveryNineFramesTiltOnTheThird) {
  balls().ball_x[0] = 150;
  balls().ball_y[0] = 200;
  g.view_row = 2;
  g.key_nudge_left = 1;
  std::vector<int> meter_after_nudges;
  for (int frame = 0; frame <= 18; ++frame) {
    const uint8_t cooldown = g.nudge_cooldown;
    nudge_and_tilt(e);
    if (cooldown == 0) meter_after_nudges.push_back(g.tilt_meter);
    if (frame == 0) {
      EXPECT_EQ(g.view_row, 4) << "a jolt below row 0 lands on row 4";
    }
    EXPECT_EQ(g.tilted, frame == 18 ? 1 : 0) << frame;
  }
  EXPECT_EQ(meter_after_nudges, (std::vector<int>{34, 60, 86}));
  // Tilted: no more nudges, the meter runs down.
  nudge_and_tilt(e);
  EXPECT_EQ(g.tilt_meter, 85);
}

TEST_F(Play, NoNudgeWhileTheBallWaitsInTheLane) {
  g.key_plunger = 1;  // Space: a nudge anywhere else
  nudge_and_tilt(e);
  EXPECT_EQ(g.tilt_meter, 0);
  balls().ball_y[0] = 100;  // the lane's top: y 100 is no longer "in the lane"
  nudge_and_tilt(e);
  EXPECT_EQ(g.tilt_meter, 34);
}

TEST_F(Play, ServeOnlyWhenAllSlotsHaveDrained) {
  for (int s = 0; s < 3; ++s) {
    balls().ball_active[s] = 1;
    balls().ball_y[s] = 200;
  }
  balls().ball_y[0] = 399;
  balls().ball_y[2] = 405;
  step_drain_and_serve(e);
  EXPECT_EQ(balls().ball_active[0], 0);
  EXPECT_EQ(balls().ball_active[2], 0);
  EXPECT_EQ(g.serve_countdown, 0) << "ball 1 still plays";
  balls().ball_y[1] = 400;
  step_drain_and_serve(e);
  EXPECT_EQ(balls().ball_active[0], 1);
  EXPECT_EQ(balls().ball_x[0], 297);
  EXPECT_EQ(balls().ball_y[0], 346);
  EXPECT_EQ(balls().ball_vx[0], 2);
  EXPECT_EQ(g.serve_countdown, 7);
  EXPECT_EQ(g.sound_request, 5);
}

TEST_F(Play, ServeCountdownRunsTheHookAtThreeAndEndOfBallAtOne) {
  run.table.profile.flow.serve.hook = [](Engine& en) { en.g.tilt_meter = en.g.serve_countdown; };
  g.serve_countdown = 7;
  g.key_plunger = 1;
  g.mode = 3;
  std::vector<uint32_t> end_of_ball_calls;
  for (int frame = 0; frame < 7; ++frame) {
    step_plunger_lane(e);
    end_of_ball_calls.push_back(g.bonus_total);
  }
  EXPECT_EQ(g.tilt_meter, 3);
  EXPECT_EQ(end_of_ball_calls, (std::vector<uint32_t>{0, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(g.mode, 0);
  // The plunger already pulls on the countdown frames other than the one that reaches 1.
  EXPECT_EQ(g.plunger_pull, 12 * 6);
}

// Sound 5 comes at the serve itself or, where the table says so, when the countdown reaches 2;
// never when the countdown runs out after the end of ball.
TEST(ServeCountdown, PostsSoundFiveOnlyAtTheTablesCountdownValue) {
  struct Case {
    int table;
    std::vector<int> posted_at;  // countdown values after the frames that posted sound 5
  };
  for (const Case& c : {Case{1, {}}, Case{2, {2}}, Case{5, {}}, Case{6, {}}}) {
    fixture::FixtureRun run;
    run.table.profile.flow = tables::rows_of(c.table).flow;
    run.prepare_steps();
    run.table.profile.flow.ball_end.end_of_ball = [](Engine&) {};
    GameState& g = run.g;
    g.serve_countdown = 7;
    std::vector<int> posted;
    for (int frame = 0; frame < 9; ++frame) {
      g.sound_request = kNoSound;
      step_plunger_lane(run.e);
      if (g.sound_request == 5) posted.push_back(g.serve_countdown);
    }
    EXPECT_EQ(g.serve_countdown, 0);
    EXPECT_EQ(posted, c.posted_at) << "table " << c.table;
  }
}

TEST_F(Play, EnterIsIgnoredForTwentyFramesAfterAPress) {
  g.key_debounce = 0;
  g.last_scan_code = scan::kEnter;
  std::vector<int> toggles;
  for (int frame = 0; frame < 25; ++frame) {
    const uint8_t shown = g.panel_shown;
    key_panel_toggle(e);
    keys_music_and_sound(e);  // the second decrement of the frame
    if (g.panel_shown != shown) toggles.push_back(frame);
  }
  EXPECT_EQ(toggles, (std::vector<int>{0, 21}));
}

TEST_F(Play, PanelSlidesAwayAndBack) {
  g.key_debounce = 0;
  g.last_scan_code = scan::kEnter;
  key_panel_toggle(e);
  g.last_scan_code = scan::kEnter | scan::kBreak;
  int frames = 0;
  do {
    panel_slide(e);
    ++frames;
  } while (g.panel_slide != 0);
  EXPECT_EQ(frames, 22);
  EXPECT_EQ(g.split_line, 480);
  EXPECT_EQ(g.view_limit, 279);
}

TEST_F(Play, DemoAutopilotFlipsAndFreesAStuckBall) {
  g.demo = 1;
  g.key_debounce = 100;
  balls().ball_x[0] = 100;
  balls().ball_y[0] = 360;
  for (int frame = 0; frame < 25; ++frame) demo_autopilot(e);
  EXPECT_EQ(g.key_left_flipper, 1);
  EXPECT_EQ(g.key_right_flipper, 0);
  EXPECT_EQ(balls().ball_vx[0], 0);
  demo_autopilot(e);
  EXPECT_EQ(balls().ball_vx[0], 1) << "pushed once it sat still for 25 more frames";
  balls().ball_y[0] = 200;
  for (int frame = 0; frame < 11; ++frame) demo_autopilot(e);
  EXPECT_EQ(g.key_left_flipper, 0) << "released once the hold has run out";
}

TEST_F(Play, DebugPushesOnlyAfterJ) {
  g.key_arrow_left = 1;
  g.key_arrow_up = 1;
  step_retrace_end(e);
  EXPECT_EQ(balls().ball_vx[2], 0);
  g.debug_keys_off = 0;
  step_retrace_end(e);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(balls().ball_vx[s], -5) << s;
    EXPECT_EQ(balls().ball_vy[s], -10) << s;
  }
  EXPECT_EQ(balls().ball_vx[3], 0);
}

TEST(Keyboard, HeldFlagsFromMakeAndBreakCodes) {
  GameState g;
  for (uint8_t code : {scan::kPeriod, scan::kX}) {
    apply_scan_code(g, code);
    EXPECT_EQ(g.key_right_flipper, 1);
    apply_scan_code(g, code | scan::kBreak);
    EXPECT_EQ(g.key_right_flipper, 0);
  }
  // Left arrow pressed while Right is held: the right arrow flag goes, the flipper stays up.
  apply_scan_code(g, scan::kRight);
  apply_scan_code(g, scan::kLeft);
  EXPECT_EQ(g.key_arrow_right, 0);
  EXPECT_EQ(g.key_arrow_left, 1);
  EXPECT_EQ(g.key_right_flipper, 1);
  EXPECT_EQ(g.key_left_flipper, 1);
  apply_scan_code(g, scan::kRight | scan::kBreak);
  EXPECT_EQ(g.key_right_flipper, 0);
  EXPECT_EQ(g.key_arrow_left, 0) << "a break clears both arrows";
  // Every byte, prefixes too, becomes the last scan code.
  apply_scan_code(g, 0xE0);
  EXPECT_EQ(g.last_scan_code, 0xE0);
  apply_scan_code(g, scan::kComma);
  EXPECT_EQ(g.key_nudge_left, 1);
  apply_scan_code(g, scan::kSlash);
  EXPECT_EQ(g.key_nudge_right, 1);
}

}  // namespace
}  // namespace engine
