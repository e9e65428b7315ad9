// Top lanes and the multiplier, the flippers' lane change, inlanes and kickbacks, the gates.
#include <gtest/gtest.h>

#include "table4_data.h"
#include "tables/table4/tests/rules_fixture.h"

namespace table4::test {
namespace {

namespace d = table4_data;

class LanesTest : public Table4Test {
 protected:
  // Only the player's flags are set, not the lamps: kLit means the lane is still to make and
  // kUnlit means it is made.
  void lanes_made(std::initializer_list<int> made) {
    for (int lane = 1; lane <= kTopLanes; ++lane) player().top_lane_flag(lane) = kLit;
    for (int lane : made) player().top_lane_flag(lane) = kUnlit;
  }
  // Lamps are returned in lane order, from kFirstTopLaneLamp onwards.
  std::array<uint8_t, kTopLanes> lane_lamps() {
    std::array<uint8_t, kTopLanes> l{};
    for (int k = 0; k < kTopLanes; ++k) l[size_t(k)] = lamp(table4_data::kFirstTopLaneLamp + k);
    return l;
  }
};

// One trigger colour serves all five top lanes, and the ball's x picks the lane in bands 100–119,
// 120–144, 145–168, 169–193 and 194 onwards. The cases test both edges of each band. Making a lane
// pays 500 with sound 9 and cooldown 15. A made lane pays nothing and only sets the cooldown to 1.
TEST_F(LanesTest, EachBandOfXMakesItsLaneOnce) {
  struct Case {
    int16_t x;
    int lane;
  };
  for (const Case c : {Case{100, 1}, Case{119, 1}, Case{120, 2}, Case{144, 2}, Case{145, 3},
                       Case{168, 3}, Case{169, 4}, Case{193, 4}, Case{194, 5}, Case{210, 5}}) {
    SCOPED_TRACE(c.x);
    lanes_made({});
    set_score(0);
    ball_at(c.x, 60);
    hit(d::kTopLane1Trigger);
    EXPECT_EQ(player().top_lane_flag(c.lane), kUnlit);
    EXPECT_EQ(lamp(table4_data::kFirstTopLaneLamp + c.lane - 1), kUnlit);
    EXPECT_EQ(score(), 500u);
    EXPECT_EQ(g.sound_request, 9);
    EXPECT_EQ(g.trigger_cooldown, 15);
    g.sound_request = engine::kNoSound;
    hit(d::kTopLane1Trigger);  // already made: nothing
    EXPECT_EQ(score(), 500u);
    EXPECT_EQ(g.sound_request, engine::kNoSound);
    EXPECT_EQ(g.trigger_cooldown, 1);
  }
}

// With lanes 1 to 4 made, x 200 makes lane 5 for 5,500 in all. The multiplier rises by one up to a
// cap of 5, and lamp 21 + x lights: going from 2x to 3x lights lamp 23. All five lanes then start
// again, lit.
TEST_F(LanesTest, TheFifthLaneRaisesTheMultiplierUpTo5x) {
  for (uint16_t x = 1; x <= 5; ++x) {
    SCOPED_TRACE(x);
    lanes_made({1, 2, 3, 4});
    player().bonus_multiplier() = x;
    set_score(0);
    ball_at(200, 60);
    hit(d::kTopLane1Trigger);
    EXPECT_EQ(score(), 5500u);
    EXPECT_EQ(player().bonus_multiplier(), x < 5 ? x + 1 : 5);
    if (x < 5) {
      EXPECT_EQ(lamp(21 + x), kLit);
    }
    EXPECT_EQ(lane_lamps(), (std::array<uint8_t, 5>{kLit, kLit, kLit, kLit, kLit}));
    EXPECT_EQ(player().top_lane_flag(5), kLit);
  }
}

// Each press moves lane n's state to lane n − 1, and lane 1's state to lane 5. Made lanes {1, 3}
// become {5, 2}, then {4, 1}, and the lamps are rewritten from the flags. A press counts only when
// both flippers were released first, so the right press while the left is held, and the left
// release, change nothing.
TEST_F(LanesTest, AFlipperPressRotatesTheMadeLanesOnceTowardsLaneOne) {
  lanes_made({1, 3});
  g.key_left_flipper = 1;
  engine::run_hook(profile.flow.loop.after_keys, e);
  EXPECT_EQ(lane_lamps(), (std::array<uint8_t, 5>{kLit, kUnlit, kLit, kLit, kUnlit}));
  g.key_right_flipper = 1;  // the other flipper while the first is held
  engine::run_hook(profile.flow.loop.after_keys, e);
  g.key_left_flipper = 0;
  engine::run_hook(profile.flow.loop.after_keys, e);
  EXPECT_EQ(lane_lamps(), (std::array<uint8_t, 5>{kLit, kUnlit, kLit, kLit, kUnlit}));
  g.key_right_flipper = 0;
  engine::run_hook(profile.flow.loop.after_keys, e);
  g.demo = 1;  // the autopilot's flippers change lanes too
  g.key_right_flipper = 1;
  engine::run_hook(profile.flow.loop.after_keys, e);
  EXPECT_EQ(lane_lamps(), (std::array<uint8_t, 5>{kUnlit, kLit, kLit, kUnlit, kLit}));
  EXPECT_EQ(player().top_lane_flag(1), kUnlit);
}

// One inlane colour and one outlane colour serve both sides, and x chooses which. An inlane at x
// 30 or 145 arms the left kickback (lamp 26) and an inlane at 270 arms the right (lamp 27). An
// armed outlane sends the ball to the kicked x at y 357 with velocity (0, −300), plays sound 10
// and flashes its lamp for 6 frames. Afterwards it needs the inlane again.
TEST_F(LanesTest, AnInlaneArmsItsOutlanesKickbackForOneShot) {
  struct Case {
    int16_t inlane_x, outlane_x, kicked_x;
    int lamp;
  };
  for (const Case c : {Case{30, 8, 4, 26}, Case{145, 140, 4, 26}, Case{270, 288, 282, 27}}) {
    SCOPED_TRACE(c.outlane_x);
    ball_at(c.outlane_x, 365, 20, 200);
    hit(d::kLeftOutlaneTrigger);  // not armed: the ball drains
    EXPECT_EQ(g.ball_moved_by_rule, 0);
    EXPECT_EQ(g.trigger_cooldown, 15);
    ball_at(c.inlane_x, 315);
    hit(d::kLeftInlaneTrigger);
    EXPECT_EQ(g.trigger_cooldown, 15);
    EXPECT_EQ(g.sound_request, engine::kNoSound);
    ball_at(c.outlane_x, 365, 20, 200);
    hit(d::kLeftOutlaneTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, 1);
    EXPECT_EQ(g.cur_x, c.kicked_x);
    EXPECT_EQ(g.cur_y, 357);
    EXPECT_EQ(g.cur_vx, 0);
    EXPECT_EQ(g.cur_vy, -300);
    EXPECT_EQ(g.sound_request, 10);
    EXPECT_EQ(lamp(c.lamp), kLit);
    EXPECT_EQ(g.hit_lamp, c.lamp);
    EXPECT_EQ(g.hit_lamp_frames, 6);
    ball_at(c.outlane_x, 365, 20, 200);
    hit(d::kLeftOutlaneTrigger);  // disarmed until the inlane again
    EXPECT_EQ(g.ball_moved_by_rule, 0);
    g.sound_request = engine::kNoSound;
  }
  // Starting a new hit_lamp flash puts the previous flashing lamp out.
  EXPECT_EQ(lamp(26), kUnlit) << "the right kickback's flash put the left lamp back";
}

// The right-gate colour turns back vx of 0 or less and places the ball at x 63; the left-gate
// colour turns back vx of 0 or more and places it at 57. A turned ball has vx negated and vy kept.
// A ball going the allowed way keeps x 60.
TEST_F(LanesTest, GatesTurnBackBallsGoingTheWrongWay) {
  struct Case {
    uint8_t gate;
    int16_t vx;
    bool turned;
    int16_t x;
  };
  for (const Case c :
       {Case{d::kGateRightTrigger, -30, true, 63}, Case{d::kGateRightTrigger, 0, true, 63},
        Case{d::kGateRightTrigger, 30, false, 60}, Case{d::kGateLeftTrigger, 30, true, 57},
        Case{d::kGateLeftTrigger, 0, true, 57}, Case{d::kGateLeftTrigger, -30, false, 60}}) {
    SCOPED_TRACE(testing::Message() << int(c.gate) << " vx " << c.vx);
    ball_at(60, 50, c.vx, 40);
    rules.gate_cooldown = 0;
    hit(c.gate);
    EXPECT_EQ(g.ball_moved_by_rule, c.turned);
    EXPECT_EQ(g.cur_vx, c.turned ? -c.vx : c.vx);
    EXPECT_EQ(g.cur_x, c.x);
    EXPECT_EQ(g.cur_vy, 40);
    // The upper-right gate holds every trigger for two frames instead of the cooldown.
    EXPECT_EQ(g.trigger_cooldown, c.gate == d::kGateRightTrigger ? 2 : 0);
    EXPECT_EQ(rules.gate_cooldown, c.gate == d::kGateLeftTrigger ? 2 : 0);
  }
}

}  // namespace
}  // namespace table4::test
