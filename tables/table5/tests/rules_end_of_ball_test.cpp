// The end of ball: the single bonus line, tilt, extra ball, the bumper value and the gate, and
// two players' tables kept apart.
#include <gtest/gtest.h>

#include "engine/end_of_ball.h"
#include "engine/player_block.h"
#include "table5_data.h"
#include "tables/table5/tests/rules_fixture.h"

namespace table5::test {
namespace {

class EndOfBallTest : public engine::test::EndOfBallTest<Table5Test> {
 protected:
  EndOfBallTest() {
    // The caption stands through the waits, to be read afterwards.
    profile.effects.message.break_up_start = 10'000;
  }
  // Sets the bonus ladder to n and lights lamps 30 through 29 + n, so count(4) lights lamps 30 to
  // 33.
  void count(uint32_t n) {
    g.bonus_total = n;
    for (uint32_t k = 1; k <= n; ++k) set_lamp(g, 29 + int(k), kLit);
  }
};

TEST_F(EndOfBallTest, TheLadderTimesTheMultiplierIsPaidOnce) {
  count(4);
  player().bonus_multiplier() = 3;
  end_ball();
  // The ladder of 4 times the multiplier of 3, at 1,000 a step, gives 12,000. The saved 13,000
  // also carries the 1,000 the player already has, as the empty-ladder case shows.
  EXPECT_TRUE(showing_bonus(12'000));
  EXPECT_EQ(engine::saved_score(g, 1), 13'000u);
  EXPECT_EQ(g.bonus_total, 0u);
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(g.ball_number, 1);
}

TEST_F(EndOfBallTest, AnEmptyLadderStillShowsTheBonus) {
  end_ball();
  EXPECT_TRUE(showing_bonus(0));
  EXPECT_EQ(engine::saved_score(g, 1), 1'000u);
}

// Back on player 1 after the change, the extra-ball lamp and the whole ladder, lamps 30 to 38, are
// out: a tilt pays nothing and keeps nothing.
TEST_F(EndOfBallTest, TiltPaysNothingAndLosesTheExtraBall) {
  count(5);
  set_lamp(g, table5_data::kExtraBallLamp, kBlinking);
  expect_tilted_ball_pays_nothing_and_loses_the_extra_ball();
  engine::change_player(g, kPlayerBlockSize, 1);
  EXPECT_EQ(lamp(table5_data::kExtraBallLamp), kUnlit);
  for (int n = 30; n <= 38; ++n) EXPECT_EQ(lamp(n), kUnlit) << n;
}

TEST_F(EndOfBallTest, AnExtraBallKeepsThePlayerAndTheBallWithoutAMessage) {
  count(2);
  g.shoot_again_pending = 1;
  set_lamp(g, table5_data::kExtraBallLamp, kBlinking);
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(lamp(table5_data::kExtraBallLamp), kUnlit);
  EXPECT_EQ(g.shoot_again_pending, 0);
  EXPECT_TRUE(showing_bonus(2'000));  // no SHOOT AGAIN over it
  EXPECT_EQ(engine::player_score(g), 3'000u);
}

TEST_F(EndOfBallTest, EachBallRaisesTheBumperValueAndClosesTheGate) {
  g.players = 1;
  g.balls_per_game = 5;
  // The bumper value climbs by 100 per ball up to 400, even on the tilted ball at 300. Its lamp is
  // 4 + value / 100, so 200 lights lamp 6 and 400 lights lamp 8. Each end of ball closes the gate.
  for (const uint32_t value : {200u, 300u, 400u, 400u}) {
    r.outlane_gate_open = 1;
    g.tilted = value == 300;
    end_ball();
    EXPECT_EQ(player().bumper_value(), value);
    EXPECT_EQ(lamp(4 + int(value / 100)), kLit);
    EXPECT_EQ(r.outlane_gate_open, 0);
    EXPECT_EQ(lamp(table5_data::kGateLamp), 1);
  }
}

// Player 1's pool balls, lanes and spot shot go into their block when player 2 takes over, and are
// restored when play comes back to player 1 on ball 2. The ladder is not restored, because it was
// paid.
TEST_F(EndOfBallTest, EachPlayerKeepsTheirPoolBallsLanesAndShots) {
  player().pool_balls_lit() = 3;
  set_lamp(g, 53, kPoolBallLit);
  player().top_lane_states()[1] = kLit;
  set_lamp(g, 2, kLit);
  player().spot_right_lit() = 1;
  count(3);
  g.shoot_again_pending = 0;
  end_ball();
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(player().pool_balls_lit(), 0);
  EXPECT_EQ(player().top_lane_states()[1], kUnlit);
  EXPECT_EQ(player().spot_right_lit(), 0);
  EXPECT_EQ(lamp(53), kPoolBallOut);
  EXPECT_EQ(g.bonus_total, 0u);
  set_score(5);
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(player().pool_balls_lit(), 3);
  EXPECT_EQ(player().top_lane_states()[1], kLit);
  EXPECT_EQ(player().spot_right_lit(), 1);
  EXPECT_EQ(lamp(2), kLit);
  EXPECT_EQ(lamp(53), kPoolBallLit);
  EXPECT_EQ(lamp(30), kUnlit);  // the ladder was paid
}

}  // namespace
}  // namespace table5::test
