// table7's playfield under the engine's physics: plunges through the open gate, which closes
// behind the ball; balls dropped all over the table with the gate closed; the three ramps from
// their mouths to their exits, and short shots rolling back out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/drop_checks.h"
#include "table7_data.h"
#include "tables/table7/tests/data_table_sim.h"

namespace table7::test {
namespace {

namespace k = table7_data;
constexpr int kMinute = 3600;  // frames

const engine::test::DropArea kDropArea{table7_data::picture, {0xCF, 0xEF}, {4, 3}, {305, 385}};

// Behind the closed gate: the plunger lane and the corner round it.
bool behind_gate(Point p) { return p.x >= 291 && p.y >= 60; }

// The ball served onto the plunger keeps bouncing on it while the pull is held, its speed running
// through a cycle of six frames: a pull is let go at any point of that bounce.
constexpr int kBounceCycle = 6;
constexpr int kFirmPull = 480;
constexpr int kPastTheStop = 730;  // the stop is 708

void plunge_held(TableSim& sim, int pull, int held) {
  sim.place(kServe.x, kServe.y, 0, 0);
  for (int f = 0; f < held; ++f) sim.frame();
  sim.plunge(pull);
}

struct Plunge {
  bool crossed;       // the gate closed behind the ball, which went on to play
  std::string fault;  // the gate closed on the ball, the ball came back behind it or stuck
};

Plunge plunge(int pull, int held) {
  TableSim sim;
  plunge_held(sim, pull, held);
  const Outcome end = sim.run_closing_gate(kMinute);
  const std::string shot = "pull " + std::to_string(pull) + " held " + std::to_string(held) + ": ";
  if (!sim.gate_closed())
    return {false, end == Outcome::kPlunger || in_play(end)
                       ? ""
                       : shot + outcome_name(end) + " at " + where(sim) + ", the gate open"};
  const Point at = sim.closed_at();
  if (over_gate(at.x, at.y))
    return {false, shot + "the gate closed on the ball at (" + std::to_string(at.x) + ", " +
                       std::to_string(at.y) + ")"};
  bool closed = false;
  for (const Point p : sim.trail()) {
    closed = closed || p.x <= kGateCloseX;
    if (closed && behind_gate(p))
      return {false,
              shot + "came back to (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"};
  }
  return {in_play(end), in_play(end) ? "" : shot + outcome_name(end) + " at " + where(sim)};
}

// Firm plunges, up to the stop and past it, at every point of the ball's bounce on the plunger:
// they cross the open gate and reach x 230 clear of every gate pixel, so the gate closes behind
// them; the ball never comes back into the lane and returns to the flippers. A very few meet the
// crypt at a point of the bounce that drops them right of the roof's ridge: they come down the
// right ghost lane or back to the plunger with the gate still open, never behind it.
TEST(Table7Plunger, FirmPlungesCrossTheGateWhichClosesBehindThem) {
  int crossed = 0, plunges = 0;
  for (int pull = kFirmPull; pull <= kPastTheStop; pull += 2) {
    int crossed_here = 0;
    for (int held = kBounceCycle; held < 2 * kBounceCycle; ++held) {
      const Plunge p = plunge(pull, held);
      EXPECT_EQ(p.fault, "");
      crossed_here += p.crossed;
      ++plunges;
    }
    EXPECT_GE(crossed_here, kBounceCycle - 1) << "pull " << pull;
    crossed += crossed_here;
  }
  EXPECT_GE(crossed, plunges * 99 / 100);
}

TEST(Table7Plunger, ASoftPlungeFallsBackToThePlungerWithTheGateOpen) {
  TableSim sim;
  engine::test::plunge_from(sim, kServe, 300);
  EXPECT_EQ(sim.run_closing_gate(kMinute), Outcome::kPlunger) << where(sim);
  EXPECT_FALSE(sim.gate_closed());
}

// Softer pulls either fall back to the plunger with the gate open or leave the lane as firm ones.
TEST(Table7Plunger, SofterPullsFallBackOrLeaveTheLaneClearOfTheGate) {
  for (int held = kBounceCycle; held < 2 * kBounceCycle; ++held)
    for (int pull = 240; pull < kFirmPull; pull += 6) EXPECT_EQ(plunge(pull, held).fault, "");
}

// A ball once a ball is out: the gate closed.
struct InPlay : TableSim {
  explicit InPlay(bool tilted = false) : TableSim(tilted) { set_gate(true); }
};

std::vector<Point> clear_of_the_gate(std::vector<Point> places) {
  std::erase_if(places, [](Point p) { return over_gate(p.x, p.y); });
  return places;
}

// Every place a ball fits on the table level, 10 pixels apart, with the gate closed as it is in
// play: the ball comes down to the flippers or drains; behind the gate it falls to the plunger.
TEST(Table7Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  const std::vector<Point> places = clear_of_the_gate(kDropArea.grid(10));
  engine::test::drop_still(
      places, [] { return InPlay(); },
      [](Point p, const TableSim& sim, Outcome end) {
        if (behind_gate(p))
          EXPECT_EQ(end, Outcome::kPlunger) << "dropped behind the gate at " << to_string(p);
        else
          EXPECT_TRUE(in_play(end))
              << "dropped at " << to_string(p) << ": " << outcome_name(end) << " at " << where(sim);
        EXPECT_FALSE(sim.marked(kRampSwitchOnTable)) << "dropped at " << to_string(p);
      });
  EXPECT_GT(places.size(), 500u);
}

// Tilted, the kickers give no kick, the handlers do not run and the flippers are dead: no place
// between a kicker, a wall or a flipper may hold the ball, or it would never drain. Half the
// usual spacing, to find the pockets; the gate closed as in play.
TEST(Table7Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  engine::test::expect_drained(
      engine::test::drop_tilted(
          clear_of_the_gate(kDropArea.grid(5)), [] { return InPlay(true); }, behind_gate),
      2000);
}

struct Ramp {
  const char* name;
  int x;         // a ball straight under the mouth
  uint8_t made;  // the ramp's own switch
};
constexpr Ramp kRamps[] = {{"axe", 107, k::kAxeRampTrigger},
                           {"spider", 173, k::kSpiderRampTrigger},
                           {"wisp", 206, k::kWispRampTrigger}};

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
        const std::string shot =
            std::string(r.name) + " at (" + std::to_string(vx) + ", " + std::to_string(vy) + ")";
        EXPECT_TRUE(sim.dispatched(k::kRampEntriesTrigger)) << shot;
        EXPECT_TRUE(sim.dispatched(r.made)) << shot;
        EXPECT_TRUE(sim.dispatched(k::kRampExitsTrigger)) << shot;
        EXPECT_EQ(sim.balls().ball_level[0], 0) << shot;
        EXPECT_EQ(end, Outcome::kFlippers)
            << shot << ": " << outcome_name(end) << " at " << where(sim);
      }
}

// A short shot rises into the mouth, falls back and leaves the ramp level at the exit under it.
TEST(Table7Ramps, ShortShotsRollBackOutUnderTheMouth) {
  for (const Ramp& r : kRamps) {
    TableSim sim;
    sim.set_gate(true);
    sim.place(r.x, 212, 0, -150);
    const Outcome end = sim.run(kMinute);
    EXPECT_TRUE(sim.dispatched(k::kRampEntriesTrigger)) << r.name;
    EXPECT_FALSE(sim.dispatched(r.made)) << r.name;
    EXPECT_TRUE(sim.dispatched(k::kRampExitsTrigger)) << r.name;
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
    EXPECT_EQ(sim.run(kMinute), Outcome::kFlippers)
        << "(" << p.x << ", " << p.y << ") at " << where(sim);
  }
}

}  // namespace
}  // namespace table7::test
