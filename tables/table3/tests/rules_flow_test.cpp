// The upper-right flipper (its shape and its kick), and table3's hooks in the main loop.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/physics/bounce.h"
#include "engine/physics/flippers.h"
#include "engine/physics/picture.h"
#include "engine/testing/art_kit.h"
#include "table3_data.h"
#include "tables/table3/tests/rules_fixture.h"

namespace table3::test {
namespace {

constexpr int32_t kUpperShift = 318;

class FlowTest : public Table3Test {
 protected:
  // The fixture's upper shape of position p is the one pixel (220 + p, 370), written 318 on.
  uint8_t upper_pixel(int p) {
    return picture[size_t(engine::kLowerHalf + engine::test::shape_offset(220 + p, 370) +
                          kUpperShift)];
  }
  // A ball at y touching the rising right flipper with the probe n, in the first pass.
  void flipper_contact(int16_t y, uint8_t probe, int16_t position) {
    g.balls.ball_x[0] = 240;
    g.balls.ball_y[0] = y;
    g.balls.ball_vx[0] = 30;
    g.balls.ball_vy[0] = 90;
    g.substep.hit_count = 1;
    g.substep.hit_list[0] = probe;
    g.substep.flipper_hit = 2;
    g.substep.first_round = 0;
    g.flippers.flipper_position[engine::kRightFlipper] = position;
    profile.physics.bounce_ball(g, profile.physics, 0, engine::param_restitution(g));
  }
};

TEST_F(FlowTest, TheUpperShapeFollowsTheRightFlipper) {
  g.flippers.flipper_position = {9, 9};
  g.flippers.flipper_old_position = {9, 9};
  g.key_right_flipper = 1;
  profile.physics.move_flippers(g, profile.physics);
  EXPECT_EQ(g.flippers.flipper_position[engine::kRightFlipper], 8);
  EXPECT_EQ(upper_pixel(8), engine::kFlipperColour);
  EXPECT_EQ(upper_pixel(9), engine::kFlipperEraseColour);
  g.key_right_flipper = 0;
  profile.physics.move_flippers(g, profile.physics);
  EXPECT_EQ(upper_pixel(9), engine::kFlipperColour);
  EXPECT_EQ(upper_pixel(8), engine::kFlipperEraseColour);
}

TEST_F(FlowTest, TheUpperFlipperKicksUpAndLeftByTheRightFlippersPosition) {
  struct Case {
    int16_t y;
    uint8_t probe;
    int16_t position, vx, vy;
  };
  const Case cases[] = {
      {250, 10, 9, 30 - 400, -168},  // the upper flipper, any normal, vy capped at 0 first
      {250, 36, 0, 30 - 240, -276},
      {305, 36, 9, 30 - 400, -168},  // a lower flipper's top hit above the kick rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " probe " << int(c.probe));
    flipper_contact(c.y, c.probe, c.position);
    EXPECT_EQ(g.balls.ball_vx[0], c.vx);
    EXPECT_EQ(g.balls.ball_vy[0], c.vy);
  }
  // Later passes push the upper flipper's ball out without a kick.
  g.substep.first_round = 1;
  g.balls.ball_vx[0] = 30;
  g.balls.ball_y[0] = 250;
  g.substep.hit_count = 1;
  profile.physics.bounce_ball(g, profile.physics, 0, engine::param_restitution(g));
  EXPECT_EQ(g.balls.ball_vx[0], 30);
}

TEST_F(FlowTest, LowerFlippersKickAsTheEnginesDo) {
  flipper_contact(340, 36, 3);
  engine::GameState plain = g;
  plain.balls.ball_y[0] = 340;
  plain.balls.ball_vx[0] = 30;
  plain.balls.ball_vy[0] = 90;
  engine::bounce_ball(plain, profile.physics, 0, engine::param_restitution(plain));
  EXPECT_EQ(g.balls.ball_vx[0], plain.balls.ball_vx[0]);
  EXPECT_EQ(g.balls.ball_vy[0], plain.balls.ball_vy[0]);
}

TEST_F(FlowTest, ADrainedBallEndsTheJackpotModeOnly) {
  g.mode = kMinotaurMode;
  g.mode_seconds = 8;
  profile.flow.serve.on_ball_drained(e, 1);
  EXPECT_EQ(g.mode_seconds, 8);
  g.mode = kJackpotMode;
  profile.flow.serve.on_ball_drained(e, 1);
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(g.mode_seconds, 0);
  EXPECT_EQ(g.mode_frames, 0);
}

TEST_F(FlowTest, StartMessageStandsAndKickbacksBlink) {
  engine::run_hook(profile.flow.start_up.after_start_message, e);
  EXPECT_EQ(g.message_frame, 150);
  EXPECT_EQ(lamp(table3_data::kLeftKickbackLamp), kBlinking);
  EXPECT_EQ(lamp(table3_data::kRightKickbackLamp), kBlinking);
  EXPECT_TRUE(profile.flow.serve.holds_lane);
  EXPECT_TRUE(profile.flow.plunger.lane_any_of_three);
  EXPECT_EQ(profile.flow.plunger.rest_y, 364);
}

TEST_F(FlowTest, MysteryCounterRunsZeroToNineteen) {
  for (int f = 1; f <= 45; ++f) {
    engine::run_hook(profile.flow.loop.counter_hook, e);
    EXPECT_EQ(rules.mystery_counter, f % 20);
  }
}

}  // namespace
}  // namespace table3::test
