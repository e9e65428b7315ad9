// The end of ball: bonus lines, multiplier steps, tilt, extra ball, ball save, and two
// players' quests kept apart.
#include <gtest/gtest.h>

#include "engine/end_of_ball.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "table3_data.h"
#include "tables/table3/tests/rules_fixture.h"

namespace table3::test {
namespace {

using EndOfBallTest = engine::test::EndOfBallTest<Table3Test>;

TEST_F(EndOfBallTest, BonusLinesCappedAt99TimesTheMultiplier) {
  rules.sword_hole_count = 120;
  rules.ship_ramp_count = 2;
  player().bonus_multiplier() = 3;
  end_ball();
  // The sword hole count of 120 is capped at 99 lines of 50,000, plus 2 ship ramps at 200,000.
  // That is 4,950,000 + 400,000 = 5,350,000, and at multiplier 3 this adds 16,050,000 to the 1,000
  // already saved.
  const uint32_t bonus = 99 * 50'000 + 2 * 200'000;
  EXPECT_EQ(engine::saved_score(g, 1), 1'000 + 3 * bonus);
  EXPECT_EQ(rules.sword_hole_count, 0);
  EXPECT_EQ(rules.ship_ramp_count, 0);
  EXPECT_EQ(g.bonus_total, 0u);
  // After paying, the counters and the bonus total are cleared and play passes to player 2.
  EXPECT_EQ(g.current_player, 2);
}

TEST_F(EndOfBallTest, TiltPaysNoBonusAndLosesTheExtraBall) {
  rules.sword_hole_count = 5;
  set_lamp(g, table3_data::kExtraBallLamp, kLit);
  expect_tilted_ball_pays_nothing_and_loses_the_extra_ball();
}

// A pending shoot-again keeps player 1 on ball 1 and turns the extra-ball lamp off. It re-arms the
// left kickback with its lamp blinking, drops the jackpot and hunt lamp, and restarts the ball's
// start score.
TEST_F(EndOfBallTest, ExtraBallKeepsThePlayerAndRearmsTheKickbacks) {
  g.shoot_again_pending = 1;
  set_lamp(g, table3_data::kExtraBallLamp, kLit);
  player().left_kickback_armed() = 0;
  rules.jackpot_lit = 1;
  set_lamp(g, table3_data::kHuntLamp, kBlinking);
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_TRUE(showing("SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(90)));
  EXPECT_EQ(lamp(table3_data::kExtraBallLamp), kUnlit);
  EXPECT_EQ(player().left_kickback_armed(), 1);
  EXPECT_EQ(lamp(table3_data::kLeftKickbackLamp), kBlinking);
  EXPECT_EQ(rules.jackpot_lit, 0);
  EXPECT_EQ(lamp(table3_data::kHuntLamp), kUnlit);
  EXPECT_EQ(g.score_at_ball_start, engine::player_score(g));
}

// The ball's start score equals the current 1,000, so nothing was scored: the same player plays
// again, the score is unchanged and the hole count is cleared.
TEST_F(EndOfBallTest, ABallThatScoredNothingIsPlayedAgain) {
  g.score_at_ball_start = 1'000;
  rules.minotaur_hole_count = 1;
  end_ball();
  EXPECT_TRUE(showing("TRY AGAIN", kFontLarge, style::kSlideLeft, message_at(120)));
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(engine::player_score(g), 1'000u);
  EXPECT_EQ(rules.minotaur_hole_count, 0);
}

// Player 1's quest stage 2 is stored away: player 2 starts at stage 0 with lamp 24 blinking.
// set_score(5) makes player 2's ball score something, so it isn't played again, and player 1 gets
// stage 2 back on ball 2.
TEST_F(EndOfBallTest, EachPlayerKeepsTheirQuest) {
  player().quest_stage() = 2;
  set_lamp(g, 25, kLit);
  end_ball();
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(player().quest_stage(), 0);
  EXPECT_EQ(lamp(24), kBlinking);
  set_score(5);
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(player().quest_stage(), 2);
}

}  // namespace
}  // namespace table3::test
