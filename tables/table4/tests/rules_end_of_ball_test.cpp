// The end of ball: the ramp bonus times the multiplier, tilt, extra ball, "TRY AGAIN", the
// ramp counter's reset, and two players' states kept apart.
#include <gtest/gtest.h>

#include "engine/end_of_ball.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "table4_data.h"
#include "tables/table4/tests/rules_fixture.h"

namespace table4::test {
namespace {

using EndOfBallTest = engine::test::EndOfBallTest<Table4Test>;

// The bonus is ramp_count × multiplier × multiplier × 1000. For example, 12 shots at 3x give 12 ×
// 9 × 1000 = 108,000, and 14 at 5x give 14 × 25 × 1000 = 350,000. Zero shots pay nothing at any
// multiplier.
TEST_F(EndOfBallTest, TheBonusIsTheShotsTimesTheMultiplierSquaredTimes1000) {
  struct Case {
    uint16_t shots, multiplier;
    uint32_t bonus;
  };
  for (const Case c :
       {Case{12, 3, 108'000}, Case{14, 5, 350'000}, Case{0, 4, 0}, Case{3, 1, 3'000}}) {
    SCOPED_TRACE(testing::Message() << c.shots << " at " << c.multiplier << "x");
    // With one player the turn stays with player 1, so score() reads the same player before and
    // after end_ball.
    g.players = 1;
    g.ball_number = 1;
    // The score is kept 1,000 above score_at_ball_start so the ball counts as having scored and is
    // not replayed as in the TRY AGAIN case.
    set_score(1'000);
    g.score_at_ball_start = 0;
    rules.ramp_count = c.shots;
    player().bonus_multiplier() = c.multiplier;
    end_ball();
    EXPECT_EQ(score(), 1'000 + c.bonus);
    EXPECT_EQ(g.score_at_ball_start, score());
    EXPECT_EQ(rules.ramp_count, 0);
  }
}

// Two counter lamps lit, a turning spinner and slot 1's ball_level are all cleared by ending the
// ball.
TEST_F(EndOfBallTest, TheRampCounterAndTheSpinnerStopWithTheBall) {
  rules.ramp_count = 2;
  set_lamp(g, table4_data::kFirstCounterLamp, kCounterLit);
  set_lamp(g, table4_data::kFirstCounterLamp + 1, kCounterLit);
  rules.spinner_speed = 300;
  g.balls.ball_level[1] = 1;
  g.players = 1;
  end_ball();
  for (int n = 0; n < kCounterLamps; ++n)
    EXPECT_EQ(lamp(table4_data::kFirstCounterLamp + n), kCounterOff);
  EXPECT_EQ(rules.spinner_speed, 0);
  EXPECT_EQ(g.balls.ball_level[1], 0);
}

// Five ramp shots would pay a bonus, so the shared check shows that tilt pays none.
TEST_F(EndOfBallTest, TiltPaysNoBonusAndLosesTheExtraBall) {
  rules.ramp_count = 5;
  expect_tilted_ball_pays_nothing_and_loses_the_extra_ball();
}

TEST_F(EndOfBallTest, AnExtraBallKeepsThePlayerAndTheBall) {
  g.shoot_again_pending = 1;
  end_ball();
  EXPECT_TRUE(showing("SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(180)));
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(g.shoot_again_pending, 0);
}

// The score equals score_at_ball_start, so the ball scored nothing. The same player replays with
// the pending extra ball untouched, and ramp_count is reset without its three shots paying
// anything.
TEST_F(EndOfBallTest, ABallThatScoredNothingIsPlayedAgainWithItsExtraBallPending) {
  g.score_at_ball_start = 1'000;
  g.shoot_again_pending = 1;
  rules.ramp_count = 3;
  end_ball();
  EXPECT_TRUE(showing("TRY AGAIN", kFontLarge, style::kSlideLeft, message_at(120)));
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.shoot_again_pending, 1);
  EXPECT_EQ(score(), 1'000u);
  EXPECT_EQ(rules.ramp_count, 0);
}

// Player 1 ends at 3x with lane 2 made; player 2 starts at 1x with lane 2 lit and a score of 0.
// Player 2 then ends at a score of 40 with scoop 7000, and player 1 returns on ball 2 with every
// value of their own restored, including the lane 2 lamp. Player 2's values stay in the saved
// records.
TEST_F(EndOfBallTest, EachPlayerKeepsTheirOwnState) {
  player().bonus_multiplier() = 3;
  player().top_lane_flag(2) = kUnlit;
  set_lamp(g, table4_data::kFirstTopLaneLamp + 1, kUnlit);
  end_ball();
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(player().bonus_multiplier(), 1);
  EXPECT_EQ(player().top_lane_flag(2), kLit);
  player().scoop_value() = 7000;
  set_score(40);
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(score(), 1'000u);
  EXPECT_EQ(player().bonus_multiplier(), 3);
  EXPECT_EQ(player().top_lane_flag(2), kUnlit);
  EXPECT_EQ(lamp(table4_data::kFirstTopLaneLamp + 1), kUnlit);
  EXPECT_EQ(player().scoop_value(), 1000);
  EXPECT_EQ(engine::saved_score(g, 2), 40u);
  // player_records is indexed from 0, so entry 1 holds player 2.
  EXPECT_EQ(Player(g.player_records[1].data()).scoop_value(), 7000);
}

}  // namespace
}  // namespace table4::test
