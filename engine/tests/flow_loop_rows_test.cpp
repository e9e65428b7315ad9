// The main loop's hooks at its step boundaries and the rows by which later tables change its
// steps: the serve countdown holding the lane, the demo autopilot, the demo's launch at the
// plunger's stop, the kicker cooldown and the nudge blocked by any ball in the lane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main_loop_steps.h"
#include "engine/tests/fixture/fixture_run.h"
#include "tables/registry.h"

namespace engine {
namespace {

class LoopRows : public ::testing::Test {
 protected:
  explicit LoopRows(int table = 1) {
    if (table != 1) {
      run.table.profile.flow = tables::rows_of(table).flow;
      run.table.profile.physics.kicker_gate = tables::rows_of(table).physics.kicker_gate;
    }
    run.prepare_steps();
    // The table's end of ball is replaced after prepare_steps by a counter, so bonus_total counts
    // the calls instead of running the real sequence.
    run.table.profile.flow.ball_end.end_of_ball = [](Engine& en) {
      ++en.g.bonus_total;
    };  // counts calls
  }
  FlowTable& flow() { return run.table.profile.flow; }
  BallState& balls() { return g.balls; }

  fixture::FixtureRun run;
  GameState& g = run.g;
  Engine& e = run.e;
};

// The hook lambdas capture nothing, so they reach the test's log through this pointer; it is set
// for one test only.
std::vector<std::string>* order = nullptr;

// Two balls at y 399 in slots 1 and 2 drain in the frame; the log shows slot 2 reported before
// slot 1, and the panel slide already moved split_line from 400 to 402 before after_keys ran.
TEST_F(LoopRows, HooksRunAtTheirStepBoundaries) {
  std::vector<std::string> log;
  order = &log;
  flow().loop.before_sound_queue = [](Engine& en) {
    order->push_back("before 1, request " + std::to_string(en.g.sound_request));
  };
  flow().loop.counter_hook = [](Engine&) { order->push_back("2"); };
  flow().serve.on_ball_drained = [](Engine&, int slot) {
    order->push_back("3 slot " + std::to_string(slot));
  };
  flow().loop.after_keys = [](Engine& en) {
    order->push_back("after 6, panel slide " + std::to_string(en.g.split_line));
  };
  flow().loop.after_flippers = [](Engine&) { order->push_back("7"); };
  g.sound_request = 3;
  for (int s : {1, 2}) {
    balls().ball_active[s] = 1;
    balls().ball_y[s] = 399;
  }
  g.panel_slide = 1;
  g.split_line = 400;
  // As in the other tests, -2 is what run_routine gives when the routine runs to its end.
  EXPECT_EQ(run.run_routine(10, [this] { run_frame(e); }), -2);
  // Cleared before log goes out of scope, so no later hook writes through a dangling pointer.
  order = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"before 1, request 3", "2", "3 slot 2", "3 slot 1",
                                           "after 6, panel slide 402", "7"}));
}

TEST_F(LoopRows, AfterKeysRunsInDemoModeToo) {
  flow().loop.after_keys = [](Engine& en) { ++en.g.bonus_total; };
  g.demo = 1;
  // A high debounce keeps the keys themselves from acting, so only the hook's effect shows.
  g.key_debounce = 100;
  step_keys(e);
  EXPECT_EQ(g.bonus_total, 1u);
}

TEST(ServeCountdownRow, HoldsTheRestOfTheLaneStepWhereTheTableSaysSo) {
  struct Case {
    int table;
    uint16_t pull_after_countdown;
  };
  // Table 1 pulls 12 on each of the six countdown frames other than the one that reaches 1, giving
  // 72; table 3 holds the rest of the lane step during the countdown, so the pull stays 0.
  for (const Case c : {Case{1, 12 * 6}, Case{3, 0}}) {
    fixture::FixtureRun run;
    if (c.table != 1) run.table.profile.flow = tables::rows_of(c.table).flow;
    run.prepare_steps();
    run.table.profile.flow.ball_end.end_of_ball = [](Engine& en) { ++en.g.bonus_total; };
    run.g.serve_countdown = 7;
    run.g.key_plunger = 1;
    std::vector<int16_t> requests;
    for (int frame = 0; frame < 7; ++frame) {
      step_plunger_lane(run.e);
      requests.push_back(run.g.sound_request);
      // Reset each frame so each entry holds only that frame's request; table 3 posts sound 5 on
      // the fifth frame, when the countdown goes from 3 to 2.
      run.g.sound_request = kNoSound;
    }
    EXPECT_EQ(run.g.plunger_pull, c.pull_after_countdown) << c.table;
    EXPECT_EQ(run.g.bonus_total, 1u) << c.table;
    if (c.table == 3) {
      EXPECT_EQ(requests, (std::vector<int16_t>{-1, -1, -1, -1, 5, -1, -1}));
    }
  }
}

class Table6Rows : public LoopRows {
 protected:
  Table6Rows() : LoopRows(6) {}
};

// Table 6's autopilot reacts to ball 0 at x 100, y 360 although its active flag is 0, and leaves
// vx at 0; a ball in slot 1 at x 160 is ignored.
TEST_F(Table6Rows, DemoWatchesBallZeroOnlyActiveOrNotAndNeverPushes) {
  g.demo = 1;
  g.key_debounce = 100;
  balls().ball_active[0] = 0;
  balls().ball_vx[0] = 0;
  balls().ball_x[0] = 100;
  balls().ball_y[0] = 360;
  for (int frame = 0; frame < 30; ++frame) demo_autopilot(e);
  EXPECT_EQ(g.key_left_flipper, 1) << "the active flag is not tested";
  EXPECT_EQ(balls().ball_vx[0], 0) << "no stuck-ball push";
  balls().ball_y[0] = 200;
  balls().ball_active[1] = 1;
  balls().ball_x[1] = 160;
  balls().ball_y[1] = 360;
  for (int frame = 0; frame < 11; ++frame) demo_autopilot(e);
  EXPECT_EQ(g.key_right_flipper, 0) << "slot 1 is not watched";
}

TEST(DemoLaunch, HeldPlungerOfTheDemoIsReleasedAtItsStop) {
  for (int table : {4, 6}) {
    fixture::FixtureRun run;
    run.table.profile.flow = tables::rows_of(table).flow;
    run.prepare_steps();
    run.g.demo = 1;
    // At 12 a frame, 58 frames reach 696; the 59th would pass 700, so the held plunger fires at
    // once with vy -708.
    for (int frame = 0; frame < 58; ++frame) step_plunger_lane(run.e);
    EXPECT_EQ(run.g.plunger_pull, 696) << table;
    step_plunger_lane(run.e);
    EXPECT_EQ(run.g.plunger_pull, 0) << table;
    EXPECT_EQ(run.g.balls.ball_vy[0], -708) << table;
  }
}

TEST(KickerCooldown, CountedWithTheTriggerCooldownWhereItGatesTheKicker) {
  for (int table : {1, 3, 4, 5, 7}) {
    fixture::FixtureRun run;
    run.table.profile.physics = tables::rows_of(table).physics;
    run.g.trigger_cooldown = 2;
    run.g.substep.kicker_cooldown = 3;
    count_trigger_cooldown(run.e);
    EXPECT_EQ(run.g.trigger_cooldown, 1);
    // Only tables 3, 4 and 7 count their kicker cooldown down with the trigger cooldown; tables 1
    // and 5 leave it at 3.
    const bool own = table == 3 || table == 4 || table == 7;
    EXPECT_EQ(run.g.substep.kicker_cooldown, own ? 2 : 3) << table;
  }
}

class Table5Rows : public LoopRows {
 protected:
  Table5Rows() : LoopRows(5) {}
};

// Ball 1, active at x 298, y 351, waits in the lane, so table 5's Space nudge does nothing for 30
// frames; with the block off, a single nudge raises the meter to 34.
TEST_F(Table5Rows, NoNudgeWhileAnyBallWaitsInTheLane) {
  balls().ball_x[0] = 150;  // ball 0 plays
  balls().ball_y[0] = 200;
  balls().ball_active[1] = 1;  // ball 1 waits to be plunged
  balls().ball_x[1] = 298;
  balls().ball_y[1] = 351;
  g.key_plunger = 1;
  for (int frame = 0; frame < 30; ++frame) nudge_and_tilt(e);
  EXPECT_EQ(g.tilt_meter, 0);
  EXPECT_EQ(g.tilted, 0);
  flow().nudge.lane_ball_blocks = false;  // table1's test: slot 0 only
  nudge_and_tilt(e);
  EXPECT_EQ(g.tilt_meter, 34);
}

}  // namespace
}  // namespace engine
