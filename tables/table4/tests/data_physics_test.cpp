// table4's playfield under the engine's physics: plunges, balls dropped all over the table,
// every place the rules put a ball, the spinner's images, the captive ball's cage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/drop_checks.h"
#include "engine/testing/kickback_checks.h"
#include "engine/testing/plunge_checks.h"
#include "table4_data.h"
#include "tables/table4/tests/data_table_sim.h"

namespace table4::test {
namespace {

namespace d = table4_data;

constexpr int kMinute = 3600;  // frames

const engine::test::DropArea kDropArea{table4_data::picture, {208, 239}, {4, 9}, {305, 330}};

bool in_top_lanes(Point p) { return p.x >= 90 && p.x < 230 && p.y < 80; }

TEST(Table4Plunger, PlungesPassTheGateIntoTheTopLanes) {
  engine::test::expect_plunges_pass<TableSim>(kServe, {350, 500, 708}, d::kGateLeftTrigger,
                                              in_top_lanes);
}

// Between a pull that falls back and one that passes the gate, a ball that tops the arch short
// of the gate comes down the ramp lane and rolls off the outlane's shoulder into play.
TEST(Table4Plunger, EveryPullFallsBackOrReachesPlay) {
  for (int pull = 250; pull <= 360; pull += 2) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    const Outcome end = sim.run(kMinute);
    EXPECT_TRUE(end == Outcome::kPlunger || end == Outcome::kFlippers)
        << "pull " << pull << ": " << outcome_name(end);
    EXPECT_FALSE(sim.dispatched(d::kLeftOutlaneTrigger)) << "pull " << pull;
  }
}

TEST(Table4Plunger, ASoftPlungeFallsBackToThePlunger) {
  engine::test::expect_falls_back<TableSim>(kServe, 250, d::kGateLeftTrigger);
}

// The captive ball's lane.
bool in_cage(Point p) { return p.x >= 232 && p.x <= 256 && p.y >= 105 && p.y <= 182; }

// Every place where a ball fits, 10 pixels apart: it comes down to the flippers or drains (or,
// from the plunger lane and the chamber over it, comes to rest on the plunger; in the captive
// ball's lane, on its lips); nowhere but in the plunger lane does a ball reach x 290 or more
// below row 220.
TEST(Table4Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  const std::vector<Point> places = kDropArea.grid(10);
  engine::test::drop_still(
      places, [] { return TableSim(); },
      [](Point p, const TableSim& sim, Outcome end) {
        const bool lane = p.x >= 289 || (p.x >= 271 && p.y < 70);
        if (in_cage(p)) {
          EXPECT_EQ(end, Outcome::kStuck) << "dropped in the cage at " << to_string(p);
          EXPECT_EQ(sim.balls().ball_x[0], kCaptive.x) << "dropped in the cage at " << to_string(p);
          return;
        }
        EXPECT_TRUE(in_play(end) || (lane && end == Outcome::kPlunger))
            << "dropped at " << to_string(p) << ": " << outcome_name(end) << " at " << where(sim);
        if (lane) return;
        for (const Point q : sim.trail())
          EXPECT_FALSE(q.x >= 290 && q.y >= 220)
              << "dropped at " << to_string(p) << " reached the lane";
      });
  EXPECT_GT(places.size(), 400u);
}

// Tilted, the kickers give no kick, the scoop holds nothing and the flippers are dead: no place
// between a bumper, a wall or a flipper may hold the ball, or it would never drain. Half the
// usual spacing, to find the pockets.
TEST(Table4Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  std::vector<Point> places = kDropArea.grid(5);
  std::erase_if(places, in_cage);  // it holds what falls in
  const auto lane = [](Point p) { return p.x >= 289 || (p.x >= 271 && p.y < 70); };
  engine::test::expect_drained(engine::test::drop_tilted(
                                   places, [] { return TableSim(true); }, lane),
                               2000);
}

bool wall(uint8_t c) { return c >= 208 && c <= 239 && !(c >= 211 && c <= 230); }

// Where the rules put a ball, it fits: no wall under its 15 x 14 pixels. The right kickback's
// ball and the served one stand side by side.
TEST(Table4Places, BallsPutByTheRulesFitWhereTheyArePut) {
  const Point places[] = {kServe, kCaptive, kKickback[0], kKickback[1], kScoopEject};
  engine::test::expect_balls_fit(table4_data::picture, wall, places);
}

TEST(Table4Places, TheScoopsEjectReturnsTheBallToPlay) {
  TableSim sim;
  sim.place(kScoopEject.x, kScoopEject.y, -55, 190);
  sim.set_trigger_cooldown(15);
  EXPECT_EQ(sim.run(kMinute), Outcome::kFlippers);
}

// A fired kickback sends the ball up out of its outlane and it comes back to the flippers.
TEST(Table4Places, ArmedKickbacksSaveBallsFromTheOutlanes) {
  engine::test::expect_kickbacks_save<TableSim>({5, 278},
                                                {d::kLeftOutlaneTrigger, d::kLeftOutlaneTrigger});
}

TEST(Table4Places, AnUnarmedOutlaneDrains) {
  for (const int side : {0, 1}) {
    TableSim sim;
    sim.place(side ? 278 : 5, 300, 0, 100);
    EXPECT_EQ(sim.run(kMinute), Outcome::kDrained) << "side " << side;
  }
}

// Shots up the left orbit (speeds as vx, vy) cross the spinner whichever image stands in the
// picture, and go on through the one-way gate into the top lanes.
TEST(Table4Spinner, ABallCrossesTheSpinnerWithEachImageInPlace) {
  for (int f = 0; f < 6; ++f)
    for (const Point shot : {Point{-100, -700}, Point{-60, -600}}) {
      TableSim sim;
      sim.show_spinner(table4_data::spinner_frames[f]);
      sim.place(44 + shot.x / 25, 208, shot.x, shot.y);
      sim.run(kMinute);
      const std::string what = "image " + std::to_string(f) + " vx " + std::to_string(shot.x);
      EXPECT_TRUE(sim.dispatched(d::kSpinnerTrigger)) << what;
      EXPECT_TRUE(sim.dispatched(d::kGateRightTrigger)) << what;
      EXPECT_TRUE(sim.dispatched(d::kTopLane1Trigger)) << what;
    }
}

// The captive ball (with its extra gravity) struck from its rest at every strength stays in
// its lane, touches only the lane's shots and comes back to rest; a hard hit reaches the top.
TEST(Table4Captive, TheCaptiveBallStaysCagedAndComesBackToRest) {
  for (const int vy : {-150, -300, -500, -700, -900})
    for (const int vx : {-100, 0, 100}) {
      TableSim sim;
      sim.place(kCaptive.x, kCaptive.y, vx, vy);
      for (int f = 0; f < 600; ++f) {
        sim.frame();
        engine::BallState& b = const_cast<engine::BallState&>(sim.balls());
        if (b.ball_vy[0] <= 320) b.ball_vy[0] = int16_t(b.ball_vy[0] + 2);
        ASSERT_TRUE(b.ball_x[0] >= 232 && b.ball_x[0] <= 256 && b.ball_y[0] >= 108 &&
                    b.ball_y[0] <= 182)
            << "vx " << vx << " vy " << vy << " left the cage at (" << b.ball_x[0] << ", "
            << b.ball_y[0] << ")";
      }
      for (const uint8_t c : {d::kLeftPairTargetTrigger, d::kLeftInlaneTrigger, d::kTopLane1Trigger,
                              d::kRightRampTrigger, d::kLeftRampTrigger, d::kScoopTrigger,
                              d::kSpinnerTrigger, d::kLeftOutlaneTrigger})
        EXPECT_FALSE(sim.dispatched(c)) << "vx " << vx << " vy " << vy << " met colour " << int(c);
      EXPECT_TRUE(sim.balls().ball_x[0] == kCaptive.x && sim.balls().ball_y[0] >= kCaptive.y &&
                  sim.balls().ball_y[0] <= 180)
          << "vx " << vx << " vy " << vy << " did not come back to rest";
      if (vy <= -700) {
        EXPECT_TRUE(sim.dispatched(d::kTimerShotTrigger)) << "vx " << vx << " vy " << vy;
      }
    }
}

}  // namespace
}  // namespace table4::test
