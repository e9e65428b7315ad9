// Top lanes, right lanes, the lit shots with the bonus ladder and pool balls, the outlanes and
// the one-way gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "table5_data.h"
#include "tables/table5/tests/rules_fixture.h"

namespace table5::test {
namespace {

namespace d = table5_data;

class LanesTest : public Table5Test {
 protected:
  // Hits 0xF0 to 0xF3 in turn, which completes the top lane set.
  void top_lane_set() {
    for (uint8_t c = 0xF0; c <= 0xF3; ++c) hit(c);
  }
  // Pool ball n has lamp 50 + n, so the seven balls are lamps 51 to 57.
  uint8_t pool_ball(int n) { return lamp(50 + n); }
};

TEST_F(LanesTest, TopLanesRaiseTheMultiplierThenPayAndRaiseTheBumperValue) {
  hit(d::kTopLane3Trigger);
  EXPECT_EQ(lamp(3), kLit);
  EXPECT_EQ(score(), 300u);
  EXPECT_EQ(g.sound_request, table5_data::kTopLaneSound);
  EXPECT_EQ(g.trigger_cooldown, 15);
  g.sound_request = engine::kNoSound;
  // A hit on a lane that is already lit pays nothing, makes no sound and sets the cooldown to 1
  // instead of 15.
  hit(d::kTopLane3Trigger);
  EXPECT_EQ(g.trigger_cooldown, 1);
  EXPECT_EQ(score(), 300u);
  EXPECT_EQ(g.sound_request, engine::kNoSound);

  // With the multiplier at 4, lanes 1, 2 and 4 pay 3 × 300 = 900. Completing the set raises the
  // multiplier to 5, lights lamp 42 and puts the lanes out.
  player().bonus_multiplier() = 4;
  set_score(0);
  top_lane_set();  // lane 3 was lit already
  EXPECT_EQ(score(), 900u);
  EXPECT_EQ(player().bonus_multiplier(), 5);
  EXPECT_EQ(lamp(42), kLit);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(lamp(n), kUnlit);

  struct Set {
    uint32_t bumper_value_before, after;
  };
  // At multiplier 5 a set pays 4 × 300 + 10,000 = 11,200 and leaves the multiplier at 5. It also
  // raises the bumper value by 100, up to 400, and lights lamp 4 + value / 100; for example, 200
  // lights lamp 6.
  for (const Set s : {Set{100, 200}, Set{300, 400}, Set{400, 400}}) {
    player().bumper_value() = s.bumper_value_before;
    set_score(0);
    top_lane_set();
    EXPECT_EQ(score(), 1'200u + 10'000u);
    EXPECT_EQ(player().bumper_value(), s.after);
    EXPECT_EQ(lamp(4 + int(s.after / 100)), kLit);
    EXPECT_EQ(player().bonus_multiplier(), 5);
  }
}

TEST_F(LanesTest, TheThirdRightLaneLightsAllSevenPoolBalls) {
  player().pool_balls_lit() = 2;
  hit(d::kRightLane1Trigger);
  hit(d::kRightLane3Trigger);
  EXPECT_EQ(g.sound_request, table5_data::kExtraSound);
  EXPECT_EQ(lamp(23), kLit);
  g.sound_request = engine::kNoSound;
  hit(d::kRightLane1Trigger);
  EXPECT_EQ(g.trigger_cooldown, 1);
  EXPECT_EQ(g.sound_request, engine::kNoSound);
  // Lighting the third right lane sets all seven pool balls and puts right lane lamps 23 to 25
  // out; no right lane hit scores.
  hit(d::kRightLane2Trigger);
  EXPECT_EQ(player().pool_balls_lit(), 7);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(pool_ball(n), kPoolBallLit);
  for (int n = 23; n <= 25; ++n) EXPECT_EQ(lamp(n), kUnlit);
  EXPECT_EQ(score(), 0u);
}

TEST_F(LanesTest, EachLitShotPaysOnceAndGoesOut) {
  struct Case {
    uint8_t colour;
    uint8_t& (Player::*flag)();
    int lamp;
    uint32_t award;
    uint32_t bonus;
    int pool_balls;
    int16_t sound;
  };
  // 0xF9 and 0xFA each serve two shots, and only the shot whose flag is set pays. The two advance
  // shots add 1 to bonus_total instead of points.
  const Case cases[] = {
      {0xF9, &Player::five_thousand_lit, 10, 5'000, 0, 0, table5_data::kFiveThousandSound},
      {0xF9, &Player::spot_left_lit, 9, 0, 0, 1, table5_data::kBonusSound},
      {0xFA, &Player::spot_left_lit, 9, 0, 0, 1, table5_data::kBonusSound},
      {0xF8, &Player::spot_right_lit, 27, 0, 0, 1, table5_data::kBonusSound},
      {0xF7, &Player::advance_right_lit, 26, 0, 1, 0, table5_data::kBonusSound},
      {0xFB, &Player::advance_left_lit, 28, 0, 1, 0, table5_data::kBonusSound},
      {0xFA, &Player::thousand_lit, 11, 1'000, 0, 0, table5_data::kThousandSound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "colour " << std::hex << int(c.colour) << " lamp " << std::dec << c.lamp);
    // Each case starts from the player block of a new game, with bonus_total at 0.
    engine::reset_player_blocks(g, profile.flow.players.block_start);
    g.bonus_total = 0;
    Player p = player();
    (p.*c.flag)() = 1;
    set_lamp(g, c.lamp, kBlinking);
    g.sound_request = engine::kNoSound;
    hit(c.colour);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(g.bonus_total, c.bonus);
    EXPECT_EQ(p.pool_balls_lit(), c.pool_balls);
    EXPECT_EQ(g.sound_request, c.sound);
    EXPECT_EQ((p.*c.flag)(), 0);
    EXPECT_EQ(g.trigger_cooldown, 15);
    // The upper shot's lamp blinks on, dead, until the cycle moves on.
    EXPECT_EQ(lamp(c.lamp), c.lamp == 11 ? kBlinking : kUnlit);
    g.sound_request = engine::kNoSound;
    // With the flag now clear, a second hit must not change the score, the bonus or the pool ball
    // count.
    hit(c.colour);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(g.bonus_total, c.bonus);
    EXPECT_EQ(p.pool_balls_lit(), c.pool_balls);
  }
}

TEST_F(LanesTest, TheTenthAdvanceOfABallLightsTheExtraBall) {
  // From 8, one advance reaches 9 and lights lamp 38. Each advance after that leaves bonus_total
  // at 9 and instead makes the extra ball lamp blink and sets shoot_again_pending.
  g.bonus_total = 8;
  player().advance_left_lit() = 1;
  hit(d::kLitShotLeftTrigger);
  EXPECT_EQ(g.bonus_total, 9u);
  EXPECT_EQ(lamp(38), kLit);
  EXPECT_EQ(g.shoot_again_pending, 0);
  for (int more = 0; more < 2; ++more) {
    player().advance_left_lit() = 1;
    hit(d::kLitShotLeftTrigger);
    EXPECT_EQ(g.bonus_total, 9u);
    EXPECT_EQ(lamp(table5_data::kExtraBallLamp), kBlinking);
    EXPECT_EQ(g.shoot_again_pending, 1);
    EXPECT_EQ(g.sound_request, table5_data::kExtraSound);
  }
}

TEST_F(LanesTest, PoolBallsAreSpottedUpToSeven) {
  for (int n = 1; n <= 8; ++n) {
    player().spot_right_lit() = 1;
    hit(d::kLitShotLowerTrigger);
    // The eighth spot leaves the count at 7.
    EXPECT_EQ(player().pool_balls_lit(), std::min(n, 7));
  }
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(pool_ball(n), kPoolBallLit);
}

TEST_F(LanesTest, AnOutlanePaysAThousandAndKillsTheUpperShot) {
  player().thousand_lit() = 1;
  set_lamp(g, 11, kBlinking);
  // The outlane pays the thousand and clears its flag but leaves lamp 11 blinking, so a later
  // upper shot pays nothing.
  hit(d::kOutlanesTrigger);
  EXPECT_EQ(score(), 1'000u);
  EXPECT_EQ(g.sound_request, table5_data::kThousandSound);
  EXPECT_EQ(lamp(11), kBlinking);
  hit(d::kUpperShotTrigger);
  EXPECT_EQ(score(), 1'000u);
}

TEST_F(LanesTest, TheOneWayGateTurnsBackBallsMovingRight) {
  struct Case {
    int16_t vx, x_after, vx_after;
    bool moved;
  };
  // A ball at x 255 that moves right (vx 40) or stands still (vx 0) is set back to x 253 with vx
  // negated; one moving left passes unmoved. In every case vy stays −100 and the cooldown is 2.
  for (const Case c :
       {Case{40, 253, -40, true}, Case{0, 253, 0, true}, Case{-40, 255, -40, false}}) {
    ball_at(255, 50, c.vx, -100);
    hit(d::kOneWayGateTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, c.moved);
    EXPECT_EQ(g.cur_x, c.x_after);
    EXPECT_EQ(g.cur_vx, c.vx_after);
    EXPECT_EQ(g.cur_vy, -100);
    EXPECT_EQ(g.trigger_cooldown, 2);
  }
}

}  // namespace
}  // namespace table5::test
