// table7's playfield under the engine's physics: plunges through the open gate, which closes
// behind the ball; balls dropped all over the table with the gate closed; the three ramps from
// their mouths to their exits, and short shots rolling back out.
#include <gtest/gtest.h>

#include <string>

#include "table7_data.h"
#include "tables/table7/tests/data_table_sim.h"

namespace table7::test {
namespace {

namespace k = colour;
constexpr int kMinute = 3600;  // frames

bool in_play(Outcome end) { return end == Outcome::kFlippers || end == Outcome::kDrained; }

std::string where(const TableSim& sim) {
  return "(" + std::to_string(sim.balls().ball_x[0]) + ", " + std::to_string(sim.balls().ball_y[0]) + ")";
}

// Behind the closed gate: the plunger lane and the corner round it.
bool behind_gate(Point p) { return p.x >= 291 && p.y >= 60; }

// Firm plunges cross the open gate and reach x 230 clear of every gate pixel, so the gate closes
// behind them; the ball never comes back into the lane and returns to the flippers.
TEST(Table7Plunger, FirmPlungesCrossTheGateWhichClosesBehindThem) {
  for (const int pull : {504, 600, 708}) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    const Outcome end = sim.run_closing_gate(kMinute);
    ASSERT_TRUE(sim.gate_closed()) << "pull " << pull;
    const Point at = sim.closed_at();
    EXPECT_FALSE(over_gate(at.x, at.y)) << "pull " << pull << ": the gate closed on the ball at (" << at.x << ", " << at.y << ")";
    EXPECT_TRUE(in_play(end)) << "pull " << pull << ": " << outcome_name(end) << " at " << where(sim);
  }
}

TEST(Table7Plunger, ASoftPlungeFallsBackToThePlungerWithTheGateOpen) {
  TableSim sim;
  engine::test::plunge_from(sim, kServe, 300);
  EXPECT_EQ(sim.run_closing_gate(kMinute), Outcome::kPlunger) << where(sim);
  EXPECT_FALSE(sim.gate_closed());
}

TEST(Table7Plunger, EveryPullLeavesTheLaneClearOfTheGateOrFallsBackToThePlunger) {
  int left = 0;
  for (int pull = 240; pull <= 708; pull += 12) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    const Outcome end = sim.run_closing_gate(kMinute);
    if (!sim.gate_closed()) {
      EXPECT_EQ(end, Outcome::kPlunger) << "pull " << pull << " at " << where(sim);
      continue;
    }
    ++left;
    const Point at = sim.closed_at();
    EXPECT_FALSE(over_gate(at.x, at.y)) << "pull " << pull << ": the gate closed on the ball at (" << at.x << ", " << at.y << ")";
    EXPECT_TRUE(in_play(end)) << "pull " << pull << ": " << outcome_name(end) << " at " << where(sim);
    bool closed = false;
    for (const Point p : sim.trail()) {
      closed = closed || p.x <= kGateCloseX;
      if (closed) {
        ASSERT_FALSE(behind_gate(p)) << "pull " << pull << " came back to (" << p.x << ", " << p.y << ")";
      }
    }
  }
  EXPECT_GT(left, 20);
}

// Every place a ball fits on the table level, 10 pixels apart, with the gate closed as it is in
// play: the ball comes down to the flippers or drains; behind the gate it falls to the plunger.
TEST(Table7Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  int dropped = 0;
  for (const Point p : engine::test::drop_grid(table7_data::picture, {0xCF, 0xEF}, {4, 3}, {305, 385}, 10)) {
    if (over_gate(p.x, p.y)) continue;
    ++dropped;
    TableSim sim;
    sim.set_gate(true);
    sim.place(p.x, p.y, 0, 0);
    const Outcome end = sim.run(kMinute);
    if (behind_gate(p))
      EXPECT_EQ(end, Outcome::kPlunger) << "dropped behind the gate at (" << p.x << ", " << p.y << ")";
    else
      EXPECT_TRUE(in_play(end)) << "dropped at (" << p.x << ", " << p.y << "): " << outcome_name(end) << " at " << where(sim);
    EXPECT_FALSE(sim.marked(kRampSwitchOnTable)) << "dropped at (" << p.x << ", " << p.y << ")";
  }
  EXPECT_GT(dropped, 500);
}

struct Ramp {
  const char* name;
  int x;         // a ball straight under the mouth
  uint8_t made;  // the ramp's own switch
};
constexpr Ramp kRamps[] = {{"axe", 107, k::kAxeRamp}, {"spider", 173, k::kSpiderRamp}, {"wisp", 206, k::kWispRamp}};

// Balls shot into each mouth go up the ramp past its switch and leave it at an exit, back on
// the table level and in play: the axe and wisp ramps set them down dead over the inlanes, the
// spider ramp lets them run on round the top-left corner.
TEST(Table7Ramps, EachRampTakesBallsFromItsMouthToAnExit) {
  for (const Ramp& r : kRamps)
    for (const int vx : {-60, -30, 0, 30, 60})
      for (int vy = -300; vy >= -800; vy -= 50) {
        TableSim sim;
        sim.set_gate(true);
        sim.place(r.x, 212, vx, vy);
        const Outcome end = sim.run(kMinute);
        const std::string shot = std::string(r.name) + " at (" + std::to_string(vx) + ", " + std::to_string(vy) + ")";
        EXPECT_TRUE(sim.dispatched(k::kRampEntry)) << shot;
        EXPECT_TRUE(sim.dispatched(r.made)) << shot;
        EXPECT_TRUE(sim.dispatched(k::kRampExit)) << shot;
        EXPECT_EQ(sim.balls().ball_level[0], 0) << shot;
        EXPECT_EQ(end, Outcome::kFlippers) << shot << ": " << outcome_name(end) << " at " << where(sim);
      }
}

// A short shot rises into the mouth, falls back and leaves the ramp level at the exit under it.
TEST(Table7Ramps, ShortShotsRollBackOutUnderTheMouth) {
  for (const Ramp& r : kRamps) {
    TableSim sim;
    sim.set_gate(true);
    sim.place(r.x, 212, 0, -150);
    const Outcome end = sim.run(kMinute);
    EXPECT_TRUE(sim.dispatched(k::kRampEntry)) << r.name;
    EXPECT_FALSE(sim.dispatched(r.made)) << r.name;
    EXPECT_TRUE(sim.dispatched(k::kRampExit)) << r.name;
    EXPECT_EQ(sim.balls().ball_level[0], 0) << r.name;
    EXPECT_TRUE(in_play(end)) << r.name << ": " << outcome_name(end) << " at " << where(sim);
  }
}

// The exits over the inlanes stop a ball dead: dropped from rest there it comes down to a
// flipper.
TEST(Table7Ramps, DeadStopExitsLandInPlay) {
  for (const Point p : {Point{30, 221}, Point{31, 221}, Point{246, 221}, Point{247, 221}}) {
    TableSim sim;
    sim.set_gate(true);
    sim.place(p.x, p.y, 0, 0);
    EXPECT_EQ(sim.run(kMinute), Outcome::kFlippers) << "(" << p.x << ", " << p.y << ") at " << where(sim);
  }
}

}  // namespace
}  // namespace table7::test
