// The target pair and its ladder, the scoop's catch, award, hold and eject, the narrow lane's
// three shots with their re-arm and the timer shot's window.
#include <gtest/gtest.h>

#include "table4_data.h"
#include "tables/table4/tests/rules_fixture.h"

namespace table4::test {
namespace {

namespace d = table4_data;

// One trigger colour serves both targets, and these x positions tell them apart.
constexpr int16_t kLeftTargetX = 30, kRightTargetX = 280;

class ShotsTest : public Table4Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::run_hook(profile.flow.loop.counter_hook, e);
  }
  // Every target hit is at y 110; only x changes.
  void target(int16_t x) {
    ball_at(x, 110);
    hit(d::kLeftPairTargetTrigger);
  }
};

// pair_hits holds one bit per target: left 1, right 2. A repeat of the same target at frame 60
// restarts the 100-frame window, so the right target still completes the pair 159 frames after the
// first hit. Completion pays 5,000, blinks both lamps, clears the bits and raises scoop_value from
// 1,000 to 2,000.
TEST_F(ShotsTest, BothTargetsWithin100FramesCompleteThePair) {
  target(kLeftTargetX);
  EXPECT_EQ(lamp(table4_data::kLeftPairLamp), kLit);
  frames(60);
  target(kLeftTargetX);  // the same one again: still one of two
  EXPECT_EQ(rules.pair_hits, 1);
  frames(99);
  target(kRightTargetX);
  EXPECT_EQ(rules.pair_hits, 0);
  EXPECT_EQ(lamp(table4_data::kLeftPairLamp), kBlinking);
  EXPECT_EQ(lamp(table4_data::kRightPairLamp), kBlinking);
  EXPECT_EQ(score(), 5000u);
  EXPECT_EQ(player().scoop_value(), 2000);
  EXPECT_EQ(g.trigger_cooldown, 1);
}

// The window holds for 99 frames and clears on the 100th, along with both lamps. A single target
// pays nothing.
TEST_F(ShotsTest, AWindowRunsOutAfter100FramesWithoutAHit) {
  target(kRightTargetX);
  frames(99);
  EXPECT_EQ(rules.pair_hits, 2);
  frames(1);
  EXPECT_EQ(rules.pair_hits, 0);
  EXPECT_EQ(lamp(table4_data::kLeftPairLamp), kUnlit);
  EXPECT_EQ(lamp(table4_data::kRightPairLamp), kUnlit);
  target(kLeftTargetX);
  EXPECT_EQ(score(), 0u);
}

// Each pair adds 1,000 to scoop_value, taking it from 1,000 to 5,000 over four pairs. The ladder
// stops at 4, with the earlier lamps lit and the current one blinking. The value is 16 bits, so
// 65,000 + 1,000 = 66,000 − 65,536 = 464.
TEST_F(ShotsTest, PairsClimbTheLadderToFourThenOnlyRaiseTheScoopValue) {
  struct Step {
    uint16_t ladder;
    std::array<uint8_t, 4> lamps;  // 38, 9, 10, 11
  };
  const Step steps[] = {{2, {kLit, kBlinking, kUnlit, kUnlit}},
                        {3, {kLit, kLit, kBlinking, kUnlit}},
                        {4, {kLit, kLit, kLit, kBlinking}},
                        {4, {kLit, kLit, kLit, kBlinking}}};
  for (const Step& s : steps) {
    target(kLeftTargetX);
    target(kRightTargetX);
    EXPECT_EQ(player().pair_ladder(), s.ladder);
    EXPECT_EQ((std::array<uint8_t, 4>{lamp(38), lamp(9), lamp(10), lamp(11)}), s.lamps);
    EXPECT_EQ(player().extra_ball_bits(), 2);
  }
  EXPECT_EQ(player().scoop_value(), 5000);
  player().scoop_value() = 65000;  // 16 bits: the next pair wraps it
  target(kLeftTargetX);
  target(kRightTargetX);
  EXPECT_EQ(player().scoop_value(), 464);
}

// Calls 1 to 48 hold the ball still at x 236 with lamp 37 lit and cooldown 1. Only the first call
// plays sound 10 and slide 11000/8, and the fifth call pays scoop_value. Call 49 ejects the ball
// to (227, 135) at (−55, 190) with cooldown 15. The eject also counts one ramp and sets combo_bits
// 4.
TEST_F(ShotsTest, TheScoopHolds48CallsPaysOnTheFifthAndEjectsOnThe49th) {
  player().scoop_value() = 3000;
  ball_at(236, 132, 40, 80);
  for (int call = 1; call <= 49; ++call) {
    SCOPED_TRACE(call);
    g.ball_moved_by_rule = 0;
    hit(d::kScoopTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, 1);
    EXPECT_EQ(score(), call >= 5 ? 3000u : 0u);
    if (call == 1) {
      EXPECT_EQ(g.sound_request, 10);
      EXPECT_EQ(slide(), (std::pair<uint16_t, uint8_t>{11000, 8}));
    }
    if (call < 49) {
      EXPECT_EQ(g.cur_x, 236);
      EXPECT_EQ(g.cur_vx, 0);
      EXPECT_EQ(g.cur_vy, 0);
      EXPECT_EQ(lamp(37), kLit);
      EXPECT_EQ(g.trigger_cooldown, 1);
    }
  }
  EXPECT_EQ(g.cur_x, 227);
  EXPECT_EQ(g.cur_y, 135);
  EXPECT_EQ(g.cur_vx, -55);
  EXPECT_EQ(g.cur_vy, 190);
  EXPECT_EQ(lamp(37), kUnlit);
  EXPECT_EQ(g.trigger_cooldown, 15);
  EXPECT_EQ(rules.scoop_hold, 0);
  EXPECT_EQ(rules.ramp_count, 1);
  EXPECT_EQ(lamp(table4_data::kFirstCounterLamp), kCounterLit);
  EXPECT_EQ(player().combo_bits(), 4);
}

// After a shot scores, the same shot scores nothing at 49 frames and scores again at 50. Small
// pays 1,000 with no slide; medium pays 5,000 with slide 15000/8.
TEST_F(ShotsTest, NarrowLaneShotsScoreOncePer50Frames) {
  struct Case {
    uint8_t colour;
    uint32_t award;
    std::pair<uint16_t, uint8_t> slide;
  };
  for (const Case& c :
       {Case{d::kSmallShotTrigger, 1000, {0, 0}}, Case{d::kMediumShotTrigger, 5000, {15000, 8}}}) {
    SCOPED_TRACE(int(c.colour));
    set_score(0);
    hit(c.colour);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(slide(), c.slide);
    EXPECT_EQ(g.trigger_cooldown, 1);
    frames(49);
    hit(c.colour);
    EXPECT_EQ(score(), c.award);
    frames(1);
    hit(c.colour);
    EXPECT_EQ(score(), 2 * c.award);
  }
}

// The timer shot pays 10,000 with slide 17000/11 and opens the window. At frame 999 the right ramp
// pays 20,000. At frame 1,000 the lamps revert and the right ramp pays 1,000 again.
TEST_F(ShotsTest, TheTimerShotOpensA1000FrameWindowOfTheRightRamp) {
  hit(d::kTimerShotTrigger);
  EXPECT_EQ(score(), 10000u);
  EXPECT_EQ(slide(), (std::pair<uint16_t, uint8_t>{17000, 11}));
  EXPECT_EQ(lamp(table4_data::kTimerShotLamp), kBlinking);
  EXPECT_EQ(lamp(table4_data::kRampA1000Lamp), kUnlit);
  EXPECT_EQ(g.trigger_cooldown, 15);
  frames(999);
  hit(d::kRightRampTrigger);
  EXPECT_EQ(score(), 30000u);
  frames(1);
  EXPECT_EQ(lamp(table4_data::kTimerShotLamp), kUnlit);
  EXPECT_EQ(lamp(table4_data::kRampA1000Lamp), kBlinking);
  hit(d::kRightRampTrigger);
  EXPECT_EQ(score(), 31000u);
}

}  // namespace
}  // namespace table4::test
