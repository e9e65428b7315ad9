// table6's playfield under the engine's physics: plunges through the one-way gate and the skill
// shots, the gate turning back a ball moving right, balls dropped all over the table, the
// scoop's hold and eject, a tilted ball leaving the scoop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/testing/drop_checks.h"
#include "engine/testing/plunge_checks.h"
#include "table6_data.h"
#include "tables/table6/tests/data_table_sim.h"

namespace table6::test {
namespace {

namespace d = table6_data;

constexpr int kMinute = 3600;  // frames

const engine::test::DropArea kDropArea{table6_data::picture, {208, 239}, {1, 3}, {305, 385}};

// 504 and 708 (table6's stop) leave the lane, pass the gate moving left and reach the top.
TEST(Table6Plunger, FullPullsPassTheGateIntoPlay) {
  for (const int pull : {504, 708}) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    const Outcome end = sim.run(kMinute);
    EXPECT_TRUE(sim.dispatched(d::kOneWayGateTrigger)) << "pull " << pull;
    EXPECT_TRUE(in_play(end)) << "pull " << pull << ": " << outcome_name(end);
    int top = 400;
    for (const Point p : sim.trail()) top = std::min(top, p.y);
    EXPECT_LT(top, 60) << "pull " << pull;
  }
}

// The skill shots: a medium pull drops the ball through the rings, a full one carries it along
// the top rail into the left lane.
TEST(Table6Plunger, MediumPullsMakeTheRingsAndAFullOneTheLeftLane) {
  int through_rings = 0;  // of the 11 pulls
  for (int pull = 360; pull <= 480; pull += 12) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    sim.run(kMinute);
    bool ring = false;
    for (int c = d::kRing1Trigger; c <= d::kRing5Trigger; ++c)
      ring = ring || sim.dispatched(uint8_t(c));
    through_rings += ring;
  }
  EXPECT_GE(through_rings, 6);
  TableSim full;
  engine::test::plunge_from(full, kServe, 708);
  full.run(kMinute);
  EXPECT_TRUE(full.dispatched(d::kLeftLaneTrigger));
}

// 300 does not reach the gate: the ball falls back onto the plunger.
TEST(Table6Plunger, AWeakPullFallsBackOntoThePlunger) {
  engine::test::expect_falls_back<TableSim>(kServe, 300, d::kOneWayGateTrigger);
}

// The gate spans the passage: a ball moving right along it, however high, is turned back
// before the arch.
TEST(Table6Gate, ABallMovingRightIsTurnedBack) {
  for (int y = 37; y <= 48; ++y) {
    TableSim sim;
    sim.place(232, y, 300, 0);
    sim.run(kMinute);
    EXPECT_TRUE(sim.dispatched(d::kOneWayGateTrigger)) << "y " << y;
    for (const Point p : sim.trail())
      ASSERT_LT(p.x, 262) << "y " << y << ": through the gate at (" << p.x << ", " << p.y << ")";
  }
}

// Every place where a ball fits, 10 pixels apart: it comes down to the flippers or drains; in
// the plunger lane it waits for the plunger.
TEST(Table6Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  const std::vector<Point> places = kDropArea.grid(10);
  engine::test::expect_drops_in_play<TableSim>(places, [](Point p) {
    return p.x >= 297 || (p.x >= 262 && p.y < 100);  // the lane, and the arch above it
  });
  EXPECT_GT(places.size(), 500u);
}

// Tilted, the kickers give no kick, the scoop holds nothing and the flippers are dead: no place
// between a bumper, a wall or a flipper may hold the ball, or it would never drain. Half the
// usual spacing, to find the pockets.
TEST(Table6Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  // over the helm too: tilted, the gate turns nothing back
  const auto lane = [](Point p) {
    return p.x >= 297 || (p.x >= 262 && p.y < 100) || (p.x >= 230 && p.y < 62);
  };
  engine::test::expect_drained(engine::test::drop_tilted(
                                   kDropArea.grid(5), [] { return TableSim(true); }, lane),
                               2000);
}

// Put back at its eject place, the ball is off the scoop within 15 frames and back in play.
TEST(Table6Scoop, TheEjectReturnsTheBallToPlay) {
  TableSim sim;
  sim.place(kScoopEject.x, kScoopEject.y, kScoopEjectVx, kScoopEjectVy);
  sim.set_trigger_cooldown(15);
  int frames = 0;
  while (covers(sim.balls().ball_x[0], sim.balls().ball_y[0], kScoopPixel) && frames < 20) {
    sim.frame();
    ++frames;
  }
  EXPECT_LE(frames, 15);
  EXPECT_TRUE(in_play(sim.run(kMinute)));
}

// Balls rising beside the lip at many speeds and slants: the helm turns them into the chute,
// the scoop takes them, holds each on its pixel every frame until the eject, and lets it go.
TEST(Table6Scoop, ABallRollingInStaysOnTheScoopWhileHeld) {
  int caught = 0;
  for (const int vy : {-250, -350, -450, -550, -700})
    for (const int vx : {0, 40, 80})
      for (const int x : {216, 224}) {
        TableSim sim;
        sim.place(x, 140, vx, vy);
        for (int f = 0; f < 400 && !sim.dispatched(d::kScoopTrigger); ++f) sim.frame();
        if (!sim.dispatched(d::kScoopTrigger)) continue;
        ++caught;
        while (sim.scoop_hold() > 0) {
          ASSERT_TRUE(covers(sim.balls().ball_x[0], sim.balls().ball_y[0], kScoopPixel))
              << "from (" << x << ", 140) at (" << vx << ", " << vy << "): off the scoop at hold "
              << sim.scoop_hold();
          sim.frame();
        }
        EXPECT_TRUE(in_play(sim.run(kMinute)))
            << "from (" << x << ", 140) at (" << vx << ", " << vy << ")";
      }
  EXPECT_GE(caught, 20);
}

// No rule holds a tilted ball: it rolls out of the scoop by itself.
TEST(Table6Scoop, ATiltedBallLeavesTheScoop) {
  TableSim sim(true);
  sim.place(kScoopPixel.x - 7, kScoopPixel.y - 10, 0, 0);
  EXPECT_TRUE(in_play(sim.run(kMinute)));
}

}  // namespace
}  // namespace table6::test
