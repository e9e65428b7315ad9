// The ramps and their counter, the combos of the common tail (double ramps, ramp-ramp-scoop,
// the extra ball), and the kicker hook of the bumpers and slingshots.
#include <gtest/gtest.h>

#include "table4_data.h"
#include "tables/table4/kicker_hook.h"
#include "tables/table4/tests/rules_fixture.h"

namespace table4::test {
namespace {

namespace d = table4_data;

// A bumper colour, hit only to run a dispatch and its common tail.
constexpr uint8_t kBumper = 0xD0;

using Slide = std::pair<uint16_t, uint8_t>;

class RampsTest : public Table4Test {
 protected:
  // Each right-then-left pair counts as one double ramp.
  void double_ramps(int n) {
    for (int i = 0; i < n; ++i) {
      hit(d::kRightRampTrigger);
      hit(d::kLeftRampTrigger);
    }
  }
};

// Each ramp pays 1,000, starts slide 11000/11, sets cooldown 15 and lights the counter lamp at the
// new count. The count goes on to 17, but only the kCounterLamps lamps light.
TEST_F(RampsTest, EachRampPaysItsValueAndLightsTheNextCounterLampUpTo16) {
  struct Case {
    uint8_t colour;
    uint32_t award;
  };
  for (const Case c : {Case{d::kRightRampTrigger, 1000}, Case{d::kLeftRampTrigger, 1000}}) {
    SCOPED_TRACE(int(c.colour));
    rules.ramp_count = 0;
    set_score(0);
    hit(c.colour);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(slide(), (Slide{11000, 11}));
    EXPECT_EQ(g.trigger_cooldown, 15);
    EXPECT_EQ(rules.ramp_count, 1);
    EXPECT_EQ(lamp(table4_data::kFirstCounterLamp), kCounterLit);
  }
  for (int n = 2; n <= 17; ++n) hit(d::kLeftRampTrigger);
  EXPECT_EQ(rules.ramp_count, 17);
  for (int n = 0; n < kCounterLamps; ++n)
    EXPECT_EQ(lamp(table4_data::kFirstCounterLamp + n), kCounterLit);
  EXPECT_EQ(lamp(table4_data::kFirstCounterLamp + kCounterLamps), 0xFF)
      << "the LampTable's end is left alone";
}

// After ten double ramps ramp_b_value goes from 1,000 to 10,000 and extra_ball_bits is set to 1.
// The next ten pairs pay 1,000 + 10,000 each, plus 100,000 on the tenth: 210,000 in all. The
// double ramp count then starts again from 0.
TEST_F(RampsTest, TenDoubleRampsRaiseTheLeftRampThenPay100000) {
  double_ramps(9);
  EXPECT_EQ(player().ramp_b_value(), 1000);
  double_ramps(1);
  EXPECT_EQ(player().ramp_b_value(), 10000);
  EXPECT_EQ(lamp(12), kBlinking);
  EXPECT_EQ(lamp(13), kLit);
  EXPECT_EQ(lamp(14), kBlinking) << "left blinking beside lamp 12";
  EXPECT_EQ(player().extra_ball_bits(), 1);
  set_score(0);
  double_ramps(10);
  EXPECT_EQ(score(), 10 * (1000 + 10000) + 100000u);
  EXPECT_EQ(player().double_ramp_count(), 0);
}

// combo_bits 4 is the value the scoop's eject leaves. A left then a right ramp after it raises a
// ramp_b_value of 1,000 to 5,000, lights lamp 14, blinks lamp 13 and clears the bits.
TEST_F(RampsTest, RampRampScoopRaisesALowLeftRampTo5000) {
  player().combo_bits() = 4;  // the scoop made
  hit(d::kLeftRampTrigger);
  EXPECT_EQ(player().ramp_b_value(), 1000);
  hit(d::kRightRampTrigger);
  EXPECT_EQ(player().combo_bits(), 0);
  EXPECT_EQ(player().ramp_b_value(), 5000);
  EXPECT_EQ(lamp(14), kLit);
  EXPECT_EQ(lamp(13), kBlinking);
  player().ramp_b_value() = 10000;  // above 2000 the combo only clears its bits
  player().combo_bits() = 4;
  double_ramps(1);
  EXPECT_EQ(player().combo_bits(), 0);
  EXPECT_EQ(player().ramp_b_value(), 10000);
}

// With both bits set, every dispatch zeroes ramp_a_value and blinks the extra-ball lamp. It also
// cancels the timer window the same hit opened. The right ramp then pays 0 and sets
// shoot_again_pending.
TEST_F(RampsTest, BothExtraBallBitsLightTheRightRampAtEveryDispatch) {
  player().extra_ball_bits() = 3;
  hit(d::kTimerShotTrigger);  // its window is cancelled in the same dispatch
  EXPECT_EQ(player().timer_shot_frames(), 0);
  EXPECT_EQ(player().ramp_a_value(), 0);
  EXPECT_EQ(lamp(table4_data::kExtraBallLamp), kBlinking);
  EXPECT_EQ(lamp(table4_data::kTimerShotLamp), kUnlit);
  set_score(0);
  hit(d::kRightRampTrigger);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(g.shoot_again_pending, 1);
  player().ramp_a_value() = 1000;  // while one is pending the tail lights none
  hit(kBumper);
  EXPECT_EQ(player().ramp_a_value(), 1000);
  g.shoot_again_pending = 0;  // used: lit again at the next dispatch
  hit(kBumper);
  EXPECT_EQ(player().ramp_a_value(), 0);
}

// The handler neither scores nor counts, but the tail still turns ramp_bits 3 into one double
// ramp.
TEST_F(RampsTest, WhileTiltedNoHandlerRunsButTheTailDoes) {
  g.tilted = 1;
  player().ramp_bits() = 3;
  hit(d::kLeftRampTrigger);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(rules.ramp_count, 0);
  EXPECT_EQ(player().double_ramp_count(), 1);
}

// Position decides the award: 0xD2 at y 150 pays bumper_value (2,500, lamp 3, 3 frames), while at
// y 300 it pays 100 with 5 frames. There, x 144 or less picks lamp 20 and x 145 picks lamp 21.
// Every hit sets score_redraw, bumper_kick 4 and kicker_cooldown 3. A tilted hit changes none of
// these.
TEST_F(RampsTest, KickerHookScoresFlashesAndAsksForTheRedraw) {
  struct Case {
    uint8_t colour;
    int16_t x, y;
    uint32_t award;
    int lamp;
    uint8_t frames;
  };
  player().bumper_value() = 2500;
  for (const Case c : {Case{0xD0, 60, 120, 2500, 1, 3}, Case{0xD2, 170, 150, 2500, 3, 3},
                       Case{0xD2, 60, 300, 100, 20, 5}, Case{0xD1, 144, 320, 100, 20, 5},
                       Case{0xD2, 145, 300, 100, 21, 5}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const uint8_t before = g.hit_lamp;
    set_score(0);
    g.balls.ball_x[1] = c.x;
    g.balls.ball_y[1] = c.y;
    on_kicker_hit(g, c.colour, 1);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(g.score_redraw, 1);
    EXPECT_EQ(g.sound_request, 0);
    EXPECT_EQ(g.bumper_kick, 4);
    EXPECT_EQ(g.substep.kicker_cooldown, 3);
    EXPECT_EQ(lamp(c.lamp), kLit);
    EXPECT_EQ(g.hit_lamp_frames, c.frames);
    // The previous flash lamp is expected out only when a different lamp takes over.
    if (before != 0 && before != c.lamp) {
      EXPECT_EQ(lamp(before), kUnlit);
    }
  }
  g.tilted = 1;
  g.score_redraw = 0;
  g.bumper_kick = 0;
  on_kicker_hit(g, 0xD0, 1);
  EXPECT_EQ(g.score_redraw, 0);
  EXPECT_EQ(g.bumper_kick, 0);
}

}  // namespace
}  // namespace table4::test
