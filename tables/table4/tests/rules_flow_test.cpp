// table4's hooks in the frame: the start, the launch's one-shot effect, and the trigger gating
// of the ball drawing (the upper-right gate's colour past the cooldown, its hold on all).
#include <gtest/gtest.h>

#include "engine/ball_drawing.h"
#include "tables/table4/tests/rules_fixture.h"

namespace table4::test {
namespace {

class FlowTest : public Table4Test {
 protected:
  void draw_ball(int16_t x, int16_t y, int16_t vx) {
    ball_at(x, y, vx, 0);
    engine::draw_ball_with_overlay(e);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::run_hook(profile.flow.loop.counter_hook, e);
  }
};

TEST_F(FlowTest, TheStartCagesTheCaptiveBallAndShortensTheStartMessage) {
  for (const uint8_t demo : {0, 1}) {
    g.demo = demo;
    g.message_frame = 7;
    engine::run_hook(profile.flow.start_up.after_start_message, e);
    EXPECT_EQ(g.message_frame, demo ? 7 : 50);
    EXPECT_EQ(g.balls.ball_active[2], 1);
    EXPECT_EQ(g.balls.ball_x[2], 237);
    EXPECT_EQ(g.balls.ball_y[2], 175);
    EXPECT_EQ(g.balls.ball_vx[2], 10);
    EXPECT_EQ(g.balls.ball_vy[2], 10);
  }
}

TEST_F(FlowTest, TheLaunchPlaysEffect11OnceAt13000) {
  engine::run_hook(profile.flow.plunger.on_release, e);
  EXPECT_EQ(g.rate_sound.one_shot_effect, 11);
  EXPECT_EQ(g.rate_sound.playback_rate, 13000);
}

TEST_F(FlowTest, TheUpperRightGatePassesTheCooldownAndHoldsEveryTriggerTwoFrames) {
  g.trigger_cooldown = 5;
  draw_ball(250, 45, 30);  // over the gate, moving right: turned back
  EXPECT_EQ(g.ball_moved_by_rule, 1);
  EXPECT_EQ(g.cur_vx, -30);
  EXPECT_EQ(rules.gate_cooldown, 2);
  g.trigger_cooldown = 0;
  draw_ball(200, 60, 0);  // a top lane, not dispatched while the gate holds
  EXPECT_EQ(score(), 0u);
  frames(1);
  draw_ball(200, 60, 0);
  EXPECT_EQ(score(), 0u);
  frames(1);
  draw_ball(200, 60, 0);
  EXPECT_EQ(score(), 500u);
  g.trigger_cooldown = 5;
  draw_ball(56, 45, -30);  // the upper-left gate waits for the cooldown
  EXPECT_EQ(g.ball_moved_by_rule, 0);
}

}  // namespace
}  // namespace table4::test
