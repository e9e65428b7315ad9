// The kicker hook (pop bumpers and slingshots) and the three target banks with the multiball.
#include <gtest/gtest.h>

#include "engine/physics/picture.h"
#include "table5_data.h"
#include "tables/table5/tests/rules_fixture.h"

namespace table5::test {
namespace {

namespace d = table5_data;

class BanksTest : public Table5Test {
 protected:
  // A kicker contact of slot 0 at (x, y), the probe on the picture pixel (px, py).
  void kick(int16_t x, int16_t y, int px, int py) {
    // The probe is the row-major offset of the pixel: (40, 100) gives 100 * kPictureWidth + 40,
    // inside the D0 rectangle 36-50 by 94-108. The ball's own y, not the pixel, decides between a
    // bumper and a slingshot.
    g.balls.ball_x[0] = x;
    g.balls.ball_y[0] = y;
    profile.physics.on_kicker_hit(g, uint32_t(py * engine::kPictureWidth + px), 1, 0);
  }
  void hit_bumpers(int from, int to) {
    for (int i = from; i <= to; ++i) hit(uint8_t(d::kBumpersTargetBTrigger + i));
  }
  void expect_ball(int s, int16_t x, int16_t y, int16_t vx, int16_t vy) {
    const engine::BallState& b = g.balls;
    EXPECT_EQ(b.ball_active[size_t(s)], 1) << "slot " << s;
    EXPECT_EQ(b.ball_x[size_t(s)], x) << "slot " << s;
    EXPECT_EQ(b.ball_y[size_t(s)], y) << "slot " << s;
    EXPECT_EQ(b.ball_vx[size_t(s)], vx) << "slot " << s;
    EXPECT_EQ(b.ball_vy[size_t(s)], vy) << "slot " << s;
  }
};

// Above row 129 the pixel's colour picks the bumper: lamp 48 for D0, 49 for D1. From 129 to 200
// any kicker colour is the lower bumper, lamp 50, even a D0 pixel, as the fourth case shows. Below
// 200 a slingshot kicks 6 with sound 2 and no score, and its lamp follows the ball's x: 46 at x
// 60, 47 at x 146.
TEST_F(BanksTest, KickersByColourAndHeight) {
  struct Case {
    int16_t x, y;
    int px, py;  // a pixel of the kicker's colour
    int lamp, frames;
    int16_t sound;
    uint8_t kick;
    uint32_t award;
  };
  const Case cases[] = {
      {30, 90, 40, 100, 48, 2, 0, 9, 100},    // D0h: the upper-left bumper
      {140, 90, 150, 100, 49, 2, 0, 9, 100},  // D1h above row 129: the upper-right one
      {85, 140, 90, 150, 50, 2, 0, 9, 100},   // any kicker colour at 129-200: the lower one
      {30, 129, 40, 100, 50, 2, 0, 9, 100},
      {60, 300, 62, 310, 46, 4, 2, 6, 0},  // below row 200: a slingshot, no score
      {146, 300, 62, 310, 47, 4, 2, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball at " << c.x << ", " << c.y);
    set_score(0);
    g.score_redraw = 0;
    g.trigger_cooldown = 0;
    kick(c.x, c.y, c.px, c.py);
    EXPECT_EQ(g.bumper_kick, c.kick);
    EXPECT_EQ(g.trigger_cooldown, 2);
    EXPECT_EQ(g.sound_request, c.sound);
    EXPECT_EQ(g.hit_lamp, c.lamp);
    EXPECT_EQ(g.hit_lamp_frames, c.frames);
    EXPECT_EQ(lamp(c.lamp), kLit);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(g.score_redraw, c.award ? 1 : 0);  // drawn by the main loop, not in the interrupt
  }
}

// A bumper pays the player's bumper value, not a fixed 100. The slingshot's flash then leaves only
// its own lamp lit.
TEST_F(BanksTest, ABumperPaysTheBumperValueAndAFlashPutsTheLastOneOut) {
  player().bumper_value() = 400;
  kick(30, 90, 40, 100);
  EXPECT_EQ(score(), 400u);
  kick(60, 300, 62, 310);
  EXPECT_EQ(lamp(48), kUnlit);
  EXPECT_EQ(lamp(46), kLit);
}

// Tilted, a kicker contact neither kicks nor scores.
TEST_F(BanksTest, TiltedKickersAreWalls) {
  g.tilted = 1;
  kick(30, 90, 40, 100);
  expect_no_kick();
  EXPECT_EQ(score(), 0u);
}

// hit_bumpers(0, 5) lights six of the seven letters, lamps 12 to 17. Hitting M again is a repeat,
// which sets only a one-frame cooldown. S completes the bank: 5,000 points, every letter and hit
// count cleared, balls launched into the lane and at the saucer, and the outlane gate closed with
// its lamp back at 1.
TEST_F(BanksTest, SevenBumpersTargetsPayFiveThousandAndStartTheMultiball) {
  hit_bumpers(0, 5);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lamp(12 + i), kLit);
  EXPECT_EQ(g.sound_request, table5_data::kTargetSound);
  EXPECT_EQ(g.trigger_cooldown, 15);
  // Single targets pay only with three balls in play, and here only slot 0 is active.
  EXPECT_EQ(score(), 0u);  // one ball in play
  hit(d::kBumpersTargetMTrigger);
  EXPECT_EQ(g.trigger_cooldown, 1);
  r.outlane_gate_open = 1;
  hit(d::kBumpersTargetSTrigger);
  EXPECT_EQ(score(), 5'000u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(lamp(12 + i), kUnlit);
    EXPECT_EQ(player().bumpers_hits()[size_t(i)], 0);
  }
  expect_ball(1, 296, 351, 0, -600);
  expect_ball(2, 47, 222, 50, 60);
  EXPECT_EQ(g.sound_request, table5_data::kLaunchSound);
  EXPECT_EQ(r.outlane_gate_open, 0);
  EXPECT_EQ(lamp(table5_data::kGateLamp), 1);
  EXPECT_EQ(g.trigger_cooldown, 15);
}

TEST_F(BanksTest, TheMultiballAddsOnlyTheBallsMissing) {
  struct Case {
    bool active[3];
    bool launched[3];
  };
  // With slot 0 out, slot 0 goes to the lane and slot 2 to the saucer while slot 1 stays. With
  // slot 0 in play and slot 1 or 2 out, no ball moves and the sound stays the target sound.
  const Case cases[] = {
      {{false, true, true}, {true, false, true}},  // slot 0 relaunched, slot 2 to the saucer
      {{true, false, true}, {false, false, false}},
      {{true, true, false}, {false, false, false}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 3; ++s) {
      g.balls.ball_active[size_t(s)] = c.active[s];
      g.balls.ball_x[size_t(s)] = 150;
      g.balls.ball_y[size_t(s)] = 250;
      g.balls.ball_vx[size_t(s)] = 7;
      g.balls.ball_vy[size_t(s)] = 7;
    }
    hit_bumpers(0, 6);
    for (int s = 0; s < 3; ++s) {
      // &c - cases is the index of the case.
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << " slot " << s);
      if (!c.launched[s]) {
        EXPECT_EQ(g.balls.ball_x[size_t(s)], 150);
        EXPECT_EQ(g.balls.ball_active[size_t(s)], c.active[s]);
      } else if (s == 2) {
        expect_ball(s, 47, 222, 50, 60);
      } else {
        expect_ball(s, 296, 351, 0, -600);
      }
    }
    EXPECT_EQ(g.sound_request,
              c.launched[2] ? table5_data::kLaunchSound : table5_data::kTargetSound);
  }
}

// Slot 0 comes from the fixture, so slots 0 to 2 are active. A BUMPERS or POOL letter then pays
// 1,000 each. Once slot 2 is gone, nothing pays.
TEST_F(BanksTest, SingleTargetsPayOnlyWithThreeBallsInPlay) {
  in_play(1);
  in_play(2);
  hit(d::kBumpersTargetBTrigger);
  EXPECT_EQ(score(), 1'000u);
  hit(d::kPoolTargetOTrigger);
  EXPECT_EQ(score(), 2'000u);
  hit(d::kRightPairUpperTrigger);
  EXPECT_EQ(score(), 2'000u);  // the right pair never pays by itself
  g.balls.ball_active[2] = 0;
  hit(d::kBumpersTargetUTrigger);
  EXPECT_EQ(score(), 2'000u);
}

// P through O2 light lamps from 19. L completes POOL: it pays 1,000, clears lamps 19-22, opens the
// gate with lamp state 2 and the gate sound, and moves the bonus ladder to 1, lighting lamp 30. A
// second completion still advances the ladder, to 2.
TEST_F(BanksTest, PoolOpensTheGateInSingleBallPlayOnceAndAdvancesTheBonus) {
  for (uint8_t c = d::kPoolTargetPTrigger; c <= d::kPoolTargetO2Trigger; ++c) hit(c);
  EXPECT_EQ(lamp(19), kLit);
  EXPECT_EQ(g.sound_request, table5_data::kTargetSound);
  hit(d::kPoolTargetLTrigger);
  EXPECT_EQ(score(), 1'000u);
  for (int n = 19; n <= 22; ++n) EXPECT_EQ(lamp(n), kUnlit);
  EXPECT_EQ(r.outlane_gate_open, 1);
  EXPECT_EQ(lamp(table5_data::kGateLamp), 2);
  EXPECT_EQ(g.sound_request, table5_data::kGateSound);
  EXPECT_EQ(g.bonus_total, 1u);
  EXPECT_EQ(lamp(30), kLit);
  EXPECT_EQ(g.trigger_cooldown, 15);
  for (uint8_t c = d::kPoolTargetPTrigger; c <= d::kPoolTargetLTrigger; ++c) hit(c);
  EXPECT_NE(g.sound_request, table5_data::kGateSound);  // already open
  EXPECT_EQ(g.bonus_total, 2u);
}

// With two balls in play, POOL still advances the bonus but leaves the gate closed.
TEST_F(BanksTest, PoolDuringAMultiballLeavesTheGateAlone) {
  in_play(1);
  for (uint8_t c = d::kPoolTargetPTrigger; c <= d::kPoolTargetLTrigger; ++c) hit(c);
  EXPECT_EQ(r.outlane_gate_open, 0);
  EXPECT_EQ(g.bonus_total, 1u);
}

// The lower target alone lights lamp 45 and a repeat only sets cooldown 1. The upper one completes
// the pair: both lamps go out, the bonus sound plays, the ladder goes up by one and no points are
// paid.
TEST_F(BanksTest, TheRightPairAdvancesTheBonusWithItsSound) {
  hit(d::kRightPairLowerTrigger);
  EXPECT_EQ(lamp(45), kLit);
  EXPECT_EQ(g.sound_request, table5_data::kTargetSound);
  EXPECT_EQ(g.bonus_total, 0u);
  hit(d::kRightPairLowerTrigger);
  EXPECT_EQ(g.trigger_cooldown, 1);
  hit(d::kRightPairUpperTrigger);
  EXPECT_EQ(lamp(44), kUnlit);
  EXPECT_EQ(lamp(45), kUnlit);
  EXPECT_EQ(g.sound_request, table5_data::kBonusSound);
  EXPECT_EQ(g.bonus_total, 1u);
  EXPECT_EQ(score(), 0u);
}

}  // namespace
}  // namespace table5::test
