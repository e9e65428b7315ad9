// Targets, inlanes and symbols, outlane kickbacks, the gate, the slingshots and the common tail.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/physics/physics_table.h"
#include "table3_data.h"
#include "tables/table3/tests/rules_fixture.h"

namespace table3::test {
namespace {

// target hits trigger i with the ball at (230, 170) moving right. inlane uses the left inlane
// colour for both sides, and the ball's x picks the side.
class LanesTest : public Table3Test {
 protected:
  void target(int i) {
    ball_at(230, 170, 100, 0);
    hit(uint8_t(table3_data::kTarget0Trigger + i));
  }
  void inlane(int16_t x) {
    ball_at(x, 320, 0, 200);
    hit(table3_data::kLeftInlaneTrigger);  // the right inlane's too
  }
};

// A target pays 10,000 only the first time it lights. Finishing all four pays 1,000,000 plus the
// last target's 10,000, lights lock 1 and the left inlane, and puts lamps 2 to 4 out.
TEST_F(LanesTest, TargetSetPaysAMillionLightsTheLockAndTheInlanes) {
  set_score(0);
  target(0);
  target(0);  // lit already: nothing
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(g.trigger_cooldown, 1);
  target(1);
  target(2);
  set_score(0);
  target(3);
  EXPECT_EQ(score(), 1'010'000u);
  EXPECT_TRUE(showing("BALL 1 LOCK IS LIT", kFontMedium, style::kBreakUp, message_at(80)));
  EXPECT_EQ(lamp(table3_data::kLock1Lamp), kBlinking);
  for (int l = 2; l <= 4; ++l) EXPECT_EQ(lamp(l), kUnlit);
  EXPECT_EQ(lamp(1), kLit);  // target 0 stays lit
  EXPECT_EQ(player().left_inlane_lit(), 1);
  EXPECT_EQ(player().right_inlane_lit(), 0);

  // A second set with ball 1 locked: no lock, the right inlane lit too.
  player().locked_balls() = 1;
  player().lock1_lit() = 0;
  for (int i = 1; i <= 3; ++i) target(i);
  EXPECT_EQ(player().lock1_lit(), 0);
  EXPECT_EQ(player().right_inlane_lit(), 1);
  EXPECT_EQ(lamp(table3_data::kRightInlaneLamp), kBlinking);
  EXPECT_EQ(player().banks_completed(), 2);
}

// A lit left inlane at x 19 arms the left kickback and lights the first symbol. The right inlane
// at x 270, while that symbol still waits, clears its own light without lighting a second symbol,
// but still arms the right kickback.
TEST_F(LanesTest, InlanesArmTheKickbacksAndLightTheNextSymbol) {
  player().left_kickback_armed() = 0;
  player().left_inlane_lit() = 1;
  inlane(19);
  EXPECT_EQ(player().left_kickback_armed(), 1);
  EXPECT_EQ(lamp(table3_data::kLeftKickbackLamp), kBlinking);
  EXPECT_EQ(player().symbol_lit(), 1);
  EXPECT_EQ(player().symbols_lit(), 1);
  EXPECT_EQ(lamp(table3_data::kFirstSymbolLamp), kBlinking);
  EXPECT_TRUE(showing("A GREEK GOD SYMBOL IS LIT", kFontMedium, style::kSlideLeft, message_at(2),
                      {{"HIT SYMBOL HOLE TO COLLECT", false, message_at(18, 4)}}));
  // A lit inlane while the symbol still waits uses its light for nothing.
  player().right_inlane_lit() = 1;
  inlane(270);
  EXPECT_EQ(player().right_inlane_lit(), 0);
  EXPECT_EQ(player().symbols_lit(), 1);
  EXPECT_EQ(lamp(table3_data::kRightKickbackLamp), kBlinking);
}

// Each armed outlane kicks once: the left one to x 36 with vx 2, the right one to x 245 with vx 0,
// both with vy -450. It pays 20,000 and flashes lamp 10 or 11 for 8 frames. The next hit, now
// unarmed, leaves the ball alone and only requests sound 10.
TEST_F(LanesTest, OutlaneKickbacksFireOnceAndUnarmedOnlySound) {
  struct Case {
    int16_t x, kicked_x, kicked_vx;
    int flash_lamp, armed_lamp;
  };
  const Case cases[] = {{43, 36, 2, 10, table3_data::kLeftKickbackLamp},
                        {250, 245, 0, 11, table3_data::kRightKickbackLamp}};
  for (const Case& c : cases) {
    set_score(0);
    ball_at(c.x, 374, 0, 300);
    hit(table3_data::kLeftOutlaneTrigger);  // the right outlane's too
    EXPECT_EQ(g.cur_x, c.kicked_x);
    EXPECT_EQ(g.cur_vx, c.kicked_vx);
    EXPECT_EQ(g.cur_vy, -450);
    EXPECT_EQ(score(), 20'000u);
    EXPECT_EQ(g.hit_lamp, c.flash_lamp);
    EXPECT_EQ(g.hit_lamp_frames, 8);
    EXPECT_EQ(lamp(c.armed_lamp), kUnlit);
    ball_at(c.x, 374, 0, 300);
    hit(table3_data::kLeftOutlaneTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, 0);
    EXPECT_EQ(g.sound_request, 10);
  }
  // The second flash put the first lamp back.
  EXPECT_EQ(lamp(10), kUnlit);
}

// vx 100 is reversed and pushed 50 further to -150, and x steps from 245 to 242. A ball already
// moving left at -100 is not moved.
TEST_F(LanesTest, GateTurnsABallMovingRight) {
  ball_at(245, 28, 100, 50);
  hit(table3_data::kOneWayGateTrigger);
  EXPECT_EQ(g.cur_vx, -150);
  EXPECT_EQ(g.cur_x, 242);
  ball_at(245, 28, -100, 50);
  hit(table3_data::kOneWayGateTrigger);
  EXPECT_EQ(g.ball_moved_by_rule, 0);
  EXPECT_EQ(g.cur_vx, -100);
}

// The ball at x 70 flashes lamp 16 and the one at x 201 flashes lamp 17, which turns 16 back off.
// Each untilted hit kicks with 7 and pays 10,000, so the tilted third hit leaves no kick and the
// score at 20,000.
TEST_F(LanesTest, SlingshotKicksScoresLaterAndNothingWhenTilted) {
  g.balls.ball_x[0] = 70;
  profile.physics.on_kicker_hit(g, 0, 1, 0);
  EXPECT_EQ(g.bumper_kick, 7);
  EXPECT_EQ(g.substep.kicker_cooldown, 3);
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(g.score_redraw, 1);
  EXPECT_EQ(g.hit_lamp, 16);
  EXPECT_EQ(lamp(16), kLit);
  g.balls.ball_x[0] = 201;
  profile.physics.on_kicker_hit(g, 0, 1, 0);
  EXPECT_EQ(g.hit_lamp, 17);
  EXPECT_EQ(lamp(16), kUnlit);

  g.tilted = 1;
  g.bumper_kick = 0;
  profile.physics.on_kicker_hit(g, 0, 1, 0);
  EXPECT_EQ(g.bumper_kick, 0);
  EXPECT_EQ(score(), 20'000u);
  EXPECT_EQ(profile.physics.kicker_gate, engine::KickerGate::kKickerCooldown);
}

// ramp_bits 3 with two banks lights lock 2, but only once the second ball is gone. Each full set
// of shot bits steps the multiplier from 2 to 5 and lights lamp 3 + x. A set beyond 5X pays
// 5,000,000 and clears the shot bits.
TEST_F(LanesTest, CommonTailLightsBallTwoLockAndStepsTheMultiplier) {
  player().ramp_bits() = 3;
  player().banks_completed() = 2;
  g.balls.ball_active = {1, 1, 0, 0, 0};
  hit(0x20);                           // any colour runs the tail
  EXPECT_EQ(player().lock2_lit(), 0);  // not while a second ball plays
  g.balls.ball_active[1] = 0;
  hit(0x20);
  EXPECT_EQ(player().lock2_lit(), 1);
  EXPECT_EQ(lamp(table3_data::kLock2Lamp), kBlinking);
  EXPECT_TRUE(showing("BALL 2 LOCK IS LIT", kFontMedium, style::kRise, message_at(80)));

  const char* captions[] = {"2X", "3X", "4X", "5X"};
  for (int x = 2; x <= 5; ++x) {
    player().shot_bits() = kAllShots;
    hit(0x20);
    EXPECT_EQ(player().bonus_multiplier(), x);
    EXPECT_EQ(lamp(3 + x), kLit);
    EXPECT_TRUE(showing(captions[x - 2], kFontLarge, style::kBreakUp, message_at(15)));
  }
  player().shot_bits() = kAllShots;
  set_score(0);
  hit(0x20);
  EXPECT_EQ(score(), 5'000'000u);
  EXPECT_TRUE(showing("??? = 5 million", kFontLarge, style::kBreakUp, message_at(15)));
  EXPECT_EQ(player().shot_bits(), 0);
}

// While tilted, the target and the inlane pay nothing. The ramp entrance still lifts the ball to
// level 1 and sets ramp_side to 1.
TEST_F(LanesTest, TiltedOnlyTheRampEntranceAndTheTailRun) {
  g.tilted = 1;
  set_score(0);
  target(1);
  ball_at(19, 320);
  hit(table3_data::kLeftInlaneTrigger);
  EXPECT_EQ(score(), 0u);
  ball_at(18, 122);
  hit(table3_data::kRampEntranceLeftTrigger);
  EXPECT_EQ(g.current_ball_level, 1);
  EXPECT_EQ(rules.ramp_side, 1);
}

}  // namespace
}  // namespace table3::test
