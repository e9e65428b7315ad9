// table5's hooks in the main loop: the lit-shot cycle, the lane change, the outlane gate at the
// start, and the dispatcher's tilt lockout.
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/picture.h"
#include "table5_data.h"
#include "tables/table5/outlane_gate.h"
#include "tables/table5/tests/rules_fixture.h"

namespace table5::test {
namespace {

namespace d = table5_data;

// The lit-shot lamps in the order the cycle blinks them, one per 600 frames: 9 spot left, 27 spot
// right, 26 advance right, 28 advance left, 11 thousand, 10 five thousand, then back to 9.
constexpr std::array<int, 6> kCycleLamps{9, 27, 26, 28, 11, 10};

// Drives table5's hooks directly, without the main loop; each helper call stands for one frame.
class FrameTest : public Table5Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::run_hook(profile.flow.loop.before_sound_queue, e);
  }
  // Sets both flipper keys as held or released, then runs the after_keys hook once, as one frame
  // with that key state.
  void keys(uint8_t left, uint8_t right) {
    g.key_left_flipper = left;
    g.key_right_flipper = right;
    engine::run_hook(profile.flow.loop.after_keys, e);
  }
  uint8_t pixel(int x, int y) { return picture[size_t(y * engine::kPictureWidth + x)]; }
};

TEST_F(FrameTest, EachShotBlinksInTurnForSixHundredFramesThenTheCycleRestarts) {
  frames(599);
  for (const int lamp : kCycleLamps) EXPECT_EQ(this->lamp(lamp), kUnlit) << "lamp " << lamp;
  // Seven turns, so the last one (6 % 6 = 0) shows lamp 9 blinking again after a full cycle.
  for (int turn = 0; turn < 7; ++turn) {
    frames(1);
    const int lit = kCycleLamps[size_t(turn % 6)];
    for (const int lamp : kCycleLamps)
      EXPECT_EQ(this->lamp(lamp), lamp == lit ? kBlinking : kUnlit) << "turn " << turn;
    frames(599);
  }
  // 599 + 7 × 600 = 4799 frames have run, and the counter wraps every 6 × 600 = 3600, so 4799 −
  // 3600 = 1199.
  EXPECT_EQ(r.lit_shot_counter, 1199);
}

TEST_F(FrameTest, OnlyTheShotInItsTurnPays) {
  frames(600);
  EXPECT_EQ(player().spot_left_lit(), 1);
  frames(600);
  EXPECT_EQ(player().spot_left_lit(), 0);
  EXPECT_EQ(player().spot_right_lit(), 1);
  // 1800 frames pass the two advance turns at 1800 and 2400 and reach the thousand's turn at 3000;
  // each shot's flag goes out when the next one is lit.
  frames(1800);
  EXPECT_EQ(player().spot_right_lit(), 0);
  EXPECT_EQ(player().thousand_lit(), 1);
  frames(600);
  EXPECT_EQ(player().thousand_lit(), 0);
  EXPECT_EQ(player().five_thousand_lit(), 1);
}

TEST_F(FrameTest, AFlipperKeyRotatesTheLanesOncePerPress) {
  Player p = player();
  p.top_lane_states()[0] = kLit;
  p.right_lane_states()[0] = kLit;
  struct Step {
    uint8_t left, right;
    int lit_top_lane, lit_right_lane;  // 1-based
  };
  // The third step presses right while left is still held and rotates nothing. The fifth presses
  // both keys from released and rotates once. The last presses right alone and rotates once.
  const Step steps[] = {
      {1, 0, 4, 3},  // the lanes move toward lane 1, the first one's state to the last
      {1, 0, 4, 3},  // held: nothing more
      {1, 1, 4, 3}, {0, 0, 4, 3}, {1, 1, 3, 2},  // both in the same frame: once
      {0, 0, 3, 2}, {0, 1, 2, 1},
  };
  for (const Step& s : steps) {
    keys(s.left, s.right);
    for (int lane = 1; lane <= 4; ++lane) {
      const uint8_t want = lane == s.lit_top_lane ? kLit : kUnlit;
      EXPECT_EQ(p.top_lane_states()[size_t(lane - 1)], want);
      EXPECT_EQ(lamp(lane), want);
    }
    for (int lane = 1; lane <= 3; ++lane)
      EXPECT_EQ(lamp(22 + lane), lane == s.lit_right_lane ? kLit : kUnlit);
  }
}

TEST_F(FrameTest, TheGateClosedAtTheStartAndOpenedInTheCollisionPicture) {
  // The two walls as they stand apart: the vertical one is written last where they meet.
  const auto expect_gate = [&](uint8_t diagonal, uint8_t vertical) {
    for (int i = 0; i <= 12; ++i) {
      EXPECT_EQ(pixel(283 + i, 304 + i), diagonal) << i;
      EXPECT_EQ(pixel(284 + i, 304 + i), diagonal) << i;
    }
    for (int y = 295; y <= 316; ++y) {
      EXPECT_EQ(pixel(297, y), vertical) << y;
      EXPECT_EQ(pixel(298, y), vertical) << y;
    }
  };
  r.outlane_gate_open = 1;
  // The start hook closes the gate although the flag was set: flag 0, gate lamp state 1, 0x01
  // along the diagonal and 0xED along the vertical.
  engine::run_hook(profile.flow.start_up.after_start_message, e);
  EXPECT_EQ(r.outlane_gate_open, 0);
  EXPECT_EQ(lamp(table5_data::kGateLamp), 1);
  expect_gate(0x01, 0xED);
  r.outlane_gate_open = 1;
  // set_outlane_gate draws from the flag. With the gate open, the lamp goes to 2 and the two walls
  // swap colours.
  set_outlane_gate(e);
  EXPECT_EQ(lamp(table5_data::kGateLamp), 2);
  expect_gate(0xED, 0x01);
}

TEST_F(FrameTest, WhileTiltedOnlyTopLaneOneCounts) {
  // While tilted, top lane 2 and both targets leave lamps 2 and 12 unlit and score nothing. Top
  // lane 1 still lights lamp 1 and pays 300.
  g.tilted = 1;
  hit(d::kTopLane2Trigger);
  hit(d::kBumpersTargetBTrigger);
  hit(d::kPoolTargetPTrigger);
  EXPECT_EQ(lamp(2), kUnlit);
  EXPECT_EQ(lamp(12), kUnlit);
  EXPECT_EQ(score(), 0u);
  hit(d::kTopLane1Trigger);
  EXPECT_EQ(lamp(1), kLit);
  EXPECT_EQ(score(), 300u);
}

TEST_F(FrameTest, WallsFlippersAndUnusedColoursSetNoCooldown) {
  // Hitting any of these colours, 0xED among them, leaves the trigger cooldown at 0.
  for (const uint8_t colour : {0xB5, 0xCD, 0xD1, 0xE0, 0xED, 0xFF}) {
    hit(colour);
    EXPECT_EQ(g.trigger_cooldown, 0) << int(colour);
  }
}

}  // namespace
}  // namespace table5::test
