// table2's frame additions (palette animation, gate, timers, skill window), the upper flipper,
// and the end of ball.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/physics/bounce.h"
#include "engine/physics/picture.h"
#include "tables/table2/ball_end.h"
#include "tables/table2/flippers.h"
#include "tables/table2/frame_hooks.h"
#include "tables/table2/glow.h"
#include "tables/table2/tests/rules_fixture.h"

namespace table2::test {
namespace {

using engine::kFontLarge;

using FrameTest = Table2Test;

// Pulse A's red is sampled only after odd calls, because the palette animates only then. After
// each even call palette_toggle reads 1. Fifty calls therefore give 25 samples.
TEST_F(FrameTest, ThePaletteRunsEverySecondFrameWithPulseARedTriangle) {
  std::vector<int> reds;
  for (int frame = 1; frame <= 50; ++frame) {
    palette_and_gate(e);
    if (frame % 2 == 1) reds.push_back(dac(kPulseColourA)[0]);
    else EXPECT_EQ(r.palette_toggle, 1);
  }
  // From level 1 up to 12, down to 0, up again: one step per animated frame.
  const std::vector<int> want{1,  2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11,
                              10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  0,  1};
  EXPECT_EQ(reds, want);
  EXPECT_EQ(r.glow.pulse_level_b, 100);  // pulse b waits for the devil moon
}

// Each call moves the ring red one level, bouncing between 0 and 3, and turns the ring by one
// entry. After seven calls ring_rotation is 7.
TEST_F(FrameTest, TheRingWaveTurnsAndItsBaseColourMovesLikeAnOdometer) {
  std::vector<int> red;
  for (int step = 0; step < 7; ++step) {
    red.push_back(r.glow.ring_colour[0]);
    animate_table_palette(e);
  }
  EXPECT_EQ(red, (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
  EXPECT_EQ(r.glow.ring_colour[1], 3);  // green stepped at red's two turns
  // The last wave started at entry 0xB6: 0, +1 ... +7, then +8 down to +1.
  const int base_red = 1;  // the base red of the last call
  // For step i the entry is 0xB0 + (6+i) mod 16, so i = 0 gives 0xB6 and i = 10 gives 0xB0. The
  // offset k climbs 0 to 7, then reads 8 at i = 8 and falls to 1 at i = 15.
  for (int i = 0; i < 16; ++i) {
    const uint8_t entry = uint8_t(0xB0 + (6 + i) % 16);
    const int k = i < 8 ? i : 16 - i;
    EXPECT_EQ(dac(entry)[0], base_red + k) << i;
  }
  EXPECT_EQ(r.glow.ring_rotation, 7);
}

// At x 291 the gate stays open and at 290 it closes. The closed gate paints its pixels kGateWall,
// while the floor line at (300, 304) keeps colour 173.
TEST_F(FrameTest, TheGateClosesOnceBallZeroIsLeftOf291AndOpensAtTheEndOfBall) {
  g.balls.ball_x[0] = 291;
  palette_and_gate(e);
  EXPECT_EQ(r.gate_closed, 0);
  g.balls.ball_x[0] = 290;  // inactive or not
  palette_and_gate(e);
  EXPECT_EQ(r.gate_closed, 1);
  EXPECT_EQ(lamp(43), 1);
  for (const GatePixel p : kGatePixels) EXPECT_EQ(picture[size_t(p.y * 320 + p.x)], kGateWall);
  EXPECT_EQ(picture[size_t(304 * 320 + 300)], 173);  // only the line

  set_score(10);  // a ball save keeps the turn and still opens the gate
  table2::end_of_ball(e);
  EXPECT_EQ(r.gate_closed, 0);
  EXPECT_EQ(lamp(43), 2);
  for (const GatePixel p : kGatePixels) EXPECT_EQ(picture[size_t(p.y * 320 + p.x)], kGateOpen);
}

// The ramp timer at 2 and the guard at 1 both stop at zero within three counts. Over the same
// three counts the skill window only drops from 250 to 247.
TEST_F(FrameTest, TimersCountDownToZeroAndEveryReleaseOpensTheSkillWindow) {
  r.ramp_timer = 2;
  r.devil_moon_guard = 1;
  open_skill_window(e);
  EXPECT_EQ(r.skill_window, 250);
  for (int i = 0; i < 3; ++i) count_timers(e);
  EXPECT_EQ(r.ramp_timer, 0);
  EXPECT_EQ(r.devil_moon_guard, 0);
  EXPECT_EQ(r.skill_window, 247);
}

// Upper flipper positions are the FixtureData pixels at row 100, column 240 + 2p. Only the right
// key moves them: both pixels at position 9 are erased and drawn again at 8.
TEST_F(FrameTest, TheRightKeyMovesTheUpperFlipperWallsWithTheRightFlipper) {
  const auto upper = [&](int position) { return size_t(100 * 320 + 240 + 2 * position); };
  engine::PhysicsTable& t = profile.physics;
  g.flippers.flipper_position = {9, 9};
  g.flippers.flipper_old_position = {9, 9};
  g.key_left_flipper = 1;
  move_flippers(g, t, r);
  EXPECT_EQ(picture[upper(8)], kFloor);  // the left key leaves it alone
  g.key_left_flipper = 0;
  g.key_right_flipper = 1;
  picture[upper(9)] = engine::kFlipperColour;
  picture[upper(9) + 1] = engine::kFlipperColour;
  move_flippers(g, t, r);
  EXPECT_EQ(g.flippers.flipper_position[1], 8);
  EXPECT_EQ(picture[upper(9)], engine::kFlipperEraseColour);
  EXPECT_EQ(picture[upper(9) + 1], engine::kFlipperEraseColour);
  EXPECT_EQ(picture[upper(8)], engine::kFlipperColour);
  EXPECT_EQ(picture[upper(8) + 1], engine::kFlipperColour);
}

// Ball y 250 still counts as up on the upper flipper, which gets the fixed factors 2, 2, 3, 1. At
// y 251 the parameters set to 9 come back.
TEST_F(FrameTest, ABallUpOnTheUpperFlipperGetsFixedKicks) {
  g.params.flipper_top_kick_x = 9;
  g.params.flipper_top_kick_y = 9;
  g.params.flipper_face_kick_x = 9;
  g.params.flipper_face_kick_y = 9;
  g.balls.ball_y[0] = 250;
  const engine::FlipperKickFactors upper = kick_factors(g, 0);
  EXPECT_EQ((std::array{upper.top_x, upper.top_y, upper.face_x, upper.face_y}),
            (std::array<int16_t, 4>{2, 2, 3, 1}));
  g.balls.ball_y[0] = 251;
  const engine::FlipperKickFactors lower = kick_factors(g, 0);
  EXPECT_EQ(lower.top_x, 9);
  EXPECT_EQ(lower.face_y, 9);
}

class EndOfBallTest : public Table2Test {
 protected:
  // A start score of 0 and a score of 1 make each default ball a scoring one, so end_of_ball takes
  // the bonus path.
  EndOfBallTest() {
    g.score_at_ball_start = 0;
    set_score(1);
  }
};

// The score equals score_at_ball_start, so the ball is replayed. The ball number stays 1, the
// counts are kept and exactly one message is shown.
TEST_F(EndOfBallTest, ABallThatScoredNothingShootsAgain) {
  set_score(0);
  r.station_shots = 4;
  table2::end_of_ball(e);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(r.station_shots, 4);
  EXPECT_EQ(messages_shown, 1);
}

// The bonus of 500,000 + 300,000 + 200,000 = 1,000,000 is paid times the multiplier 3 on top of
// the 1 point, giving 3,000,001. The counts then clear and the new start score is recorded.
TEST_F(EndOfBallTest, TheBonusIsPaidTimesTheMultiplier) {
  player().bonus_multiplier() = 3;
  r.station_shots = 2;
  r.fleet_hits = 5;
  r.jackpot_ramp_shots = 4;  // 500,000 + 300,000 + 200,000
  table2::end_of_ball(e);
  EXPECT_EQ(score(), 3'000'001u);
  EXPECT_EQ(r.station_shots + r.fleet_hits + r.jackpot_ramp_shots, 0);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(g.score_at_ball_start, 3'000'001u);
}

// A tilt pays no bonus, so the score stays 1. The ball still advances despite the pending extra
// ball, and tilt and counts are cleared.
TEST_F(EndOfBallTest, ATiltedBallLosesItsBonusAndExtraBall) {
  g.tilted = 1;
  g.shoot_again_pending = 1;
  r.asteroid_shots = 3;
  table2::end_of_ball(e);
  EXPECT_EQ(score(), 1u);
  EXPECT_EQ(g.tilted, 0);
  EXPECT_EQ(r.asteroid_shots, 0);
  EXPECT_EQ(g.ball_number, 2);
}

// The pending extra ball keeps ball 1 and sets lamp 44 to 1. In demo mode end_of_ball then leaves
// the score, ball number and counts as they were.
TEST_F(EndOfBallTest, AnExtraBallKeepsTheTurnAndTheDemoNeverCounts) {
  g.shoot_again_pending = 1;
  table2::end_of_ball(e);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(lamp(44), 1);
  EXPECT_EQ(g.shoot_again_pending, 0);

  g.demo = 1;
  r.satellite_shots = 2;
  set_score(7);
  table2::end_of_ball(e);
  EXPECT_EQ(score(), 7u);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(r.satellite_shots, 2);
}

// Player 1's ladders are put away on the switch to player 2, who starts at zero. Player 2 then
// scores 5, so that ball counts and play returns to player 1 on ball 2 with the ladders restored.
TEST_F(EndOfBallTest, TwoPlayersKeepTheirLadders) {
  g.players = 2;
  player().devil_moon_level() = 2;
  player().station_count() = 4;
  table2::end_of_ball(e);
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(player().devil_moon_level(), 0);
  EXPECT_EQ(player().station_count(), 0);
  set_score(5);
  table2::end_of_ball(e);
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(player().devil_moon_level(), 2);
  EXPECT_EQ(player().station_count(), 4);
}

}  // namespace
}  // namespace table2::test
