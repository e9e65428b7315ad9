// table2's playfield under the engine's physics: plunges and the shooter-lane gate, balls
// dropped all over the table, every place the rules put a ball, the ramps and the holes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/drop_checks.h"
#include "table2_data.h"
#include "tables/table2/tests/data_table_sim.h"

namespace table2::test {
namespace {

namespace k = table2_data;
constexpr Point kServe{297, 346};
constexpr int kMinute = 3600;  // frames
constexpr int kGateLineX = 290;

const engine::test::DropArea kDropArea{table2_data::picture, {0xD0, 0xEF}, {4, 7}, {305, 330}};

// Pulls the player can give (the plunger fires by itself above 500): each leaves the lane past
// the gate line, and the gate, closed behind it, keeps the ball in the playfield.
TEST(Table2Plunger, PlungesLeaveTheLaneIntoThePlayfield) {
  for (const int pull : {300, 348, 400, 452, 504}) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    const Outcome end = sim.run_closing_gate(kMinute);
    bool left_lane = false;
    for (const Point p : sim.trail()) left_lane = left_lane || p.x <= kGateLineX;
    EXPECT_TRUE(left_lane) << "pull " << pull;
    EXPECT_TRUE(in_play(end)) << "pull " << pull << ": " << outcome_name(end) << " at "
                              << where(sim);
  }
}

// The skill shot: a firm plunge leaves the arch up to the left, over the upper flipper at rest;
// some pull brings the ball to the rocket kicker within the 250-frame window.
TEST(Table2Plunger, SomeFirmPlungesReachTheRocketKickerInTheSkillWindow) {
  constexpr int kSkillWindow = 250;
  int made = 0;
  for (int pull = 400; pull <= 504; ++pull) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    sim.run_closing_gate(kSkillWindow);
    if (sim.rocket_kicker_frame() >= 0) ++made;
  }
  EXPECT_GE(made, 1);
}

TEST(Table2Plunger, ASoftPlungeFallsBackToThePlunger) {
  TableSim sim;
  engine::test::plunge_from(sim, kServe, 250);
  EXPECT_EQ(sim.run_closing_gate(kMinute), Outcome::kPlunger);
}

// The gate line: only above it can a ball in the lane get out to x 290 or less.
TEST(Table2Plunger, TheLaneHoldsItsBallBelowTheGateLine) {
  for (int pull = 240; pull <= 504; pull += 4) {
    TableSim sim;
    engine::test::plunge_from(sim, kServe, pull);
    sim.run_closing_gate(kMinute);
    for (const Point p : sim.trail()) {
      if (p.x <= kGateLineX) break;
      ASSERT_TRUE(p.x >= 292 || p.y < 291)
          << "pull " << pull << " left the lane at (" << p.x << ", " << p.y << ")";
    }
  }
}

// Every place a ball fits on the table level, 10 pixels apart, with the gate closed as it is
// in play: the ball comes down to the flippers or drains (in the lane: the plunger).
TEST(Table2Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  int dropped = 0;
  for (const Point p : kDropArea.grid(10)) {
    ++dropped;
    TableSim sim;
    const bool in_lane = p.x >= 293 && p.y >= 140;
    if (!in_lane) sim.close_gate();
    sim.place(p.x, p.y, 0, 0);
    const Outcome end = sim.run(kMinute);
    EXPECT_TRUE(in_play(end) || (in_lane && end == Outcome::kPlunger))
        << "dropped at (" << p.x << ", " << p.y << "): " << outcome_name(end) << " at "
        << where(sim);
  }
  EXPECT_GT(dropped, 600);
}

// A tilted ball in the playfield, with the gate closed as it is in play.
struct TiltedGateClosed : TableSim {
  TiltedGateClosed() : TableSim(true) { close_gate(); }
};

// Tilted, the kickers give no kick, the holes hold nothing and the flippers are dead: no place
// between a kicker, a wall or a flipper may hold the ball, or it would never drain. Half the
// usual spacing, to find the pockets.
// The gate is closed as it is in play; only a ball dropped in the lane may end on the plunger.
TEST(Table2Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  std::vector<Point> field = kDropArea.grid(5);
  std::vector<Point> lane;
  std::erase_if(field,
                [&](Point p) { return p.x >= 293 && p.y >= 140 && (lane.push_back(p), true); });
  const engine::test::TiltedDrops in_lane = engine::test::drop_tilted(
      lane, [] { return TableSim(true); }, [](Point) { return true; });
  const engine::test::TiltedDrops in_field = engine::test::drop_tilted(
      field, [] { return TiltedGateClosed(); }, [](Point) { return false; });
  engine::test::expect_drained(
      {in_lane.dropped + in_field.dropped, in_lane.faults + in_field.faults}, 2000);
}

// A tilted ball came to rest in play on the upper flipper's pivot, between the grid's places.
TEST(Table2Drop, ATiltedBallSetOnTheUpperFlippersPivotRollsOff) {
  const Point on_pivot[] = {{263, 75}, {264, 75}};
  engine::test::expect_drained(
      engine::test::drop_tilted(
          on_pivot, [] { return TiltedGateClosed(); }, [](Point) { return false; }),
      1);
}

// Balls driven hard into the table's edges, and ramp balls set down over them: each stays inside
// the walls and comes back into play.
TEST(Table2Walls, BallsDrivenHardAtTheEdgesStayOnTheTable) {
  struct Drive {
    const char* name;
    int x, y, vx, vy, level, cooldown;
  };
  const Drive drives[] = {
      {"up the left wall into the rocket ledge", 4, 157, 0, -900, 0, 0},
      {"down the rocket tube onto the ledge", 7, 42, -22, 651, 1, 7},
      {"down the left side on the ramp level", 13, 200, 0, 300, 1, 0},
      {"up the right side into the crater", 264, 287, 344, -831, 0, 0},
  };
  for (const Drive& d : drives) {
    TableSim sim;
    sim.close_gate();
    sim.place(d.x, d.y, d.vx, d.vy, d.level);
    sim.set_trigger_cooldown(uint8_t(d.cooldown));
    const Outcome end = sim.run(kMinute);
    const auto off = std::find_if(sim.trail().begin(), sim.trail().end(),
                                  [](Point p) { return p.x < 0 || p.y < 0; });
    EXPECT_TRUE(off == sim.trail().end())
        << d.name << ": left the table at (" << off->x << ", " << off->y << ")";
    EXPECT_TRUE(in_play(end)) << d.name << ": " << outcome_name(end) << " at " << where(sim);
    EXPECT_EQ(sim.balls().ball_level[0], 0) << d.name;
  }
}

struct Put {
  engine::test::PutBall ball;
  bool asteroid_mode;
};

// Where the rules put a ball, with the cooldown its handler sets: the ball returns to play.
TEST(Table2Ejects, EveryPlaceTheRulesPutABallReturnsIt) {
  const Put puts[] = {
      {{"satellite hole, station and lane exits", 201, 20, 40, 0, 20}, false},
      {{"jackpot ramp", 26, 140, 20, 30, 20}, false},
      {{"asteroids", 65, 122, 210, -196, 5}, false},
      {{"asteroids in their mode", 65, 126, 200, -180, 5}, true},
      {{"back down the rocket ramp", 14, 221, 50, 60, 25}, false},
  };
  for (const Put& p : puts) {
    TableSim sim;
    sim.close_gate();
    sim.asteroid_mode = p.asteroid_mode;
    engine::test::expect_back_in_play(sim, p.ball);
  }
}

// (14, 221) lies on the satellite hole: the ball turned aside there leaves the hole's pixels
// before the 25-frame cooldown runs out, so the hole does not take it again.
TEST(Table2Ejects, TheBallTurnedAsideLeavesTheSatelliteHoleWithinItsCooldown) {
  TableSim sim;
  sim.close_gate();
  sim.place(14, 221, 50, 60);
  sim.set_trigger_cooldown(25);
  for (int f = 0; f < 25; ++f) sim.frame();
  const int x = sim.balls().ball_x[0], y = sim.balls().ball_y[0];
  EXPECT_TRUE(y > 227 || x > 25) << "still over the hole at " << where(sim);
  EXPECT_FALSE(sim.dispatched(k::kSatelliteHoleTrigger));
}

// Tilted, or with the station closed, the holes and the kicker take nothing: a ball placed on
// each rolls off.
TEST(Table2Ejects, NoHoleIsACupWhenItsHandlerDoesNotRun) {
  const Point places[] = {{13, 214}, {279, 127}, {265, 5}, {10, 104}};
  for (const Point p : places) {
    TableSim sim;
    sim.close_gate();
    sim.handlers_run = false;
    sim.place(p.x, p.y, 0, 0);
    const Outcome end = sim.run(kMinute);
    EXPECT_TRUE(in_play(end)) << "(" << p.x << ", " << p.y << "): " << outcome_name(end) << " at "
                              << where(sim);
  }
}

// The station, once open, throws the ball to the top.
TEST(Table2Ejects, TheOpenStationThrowsTheBallBackIntoPlay) {
  TableSim sim;
  sim.close_gate();
  sim.station_open = true;
  sim.place(279, 127, 0, 0);
  EXPECT_TRUE(in_play(sim.run(kMinute)));
  EXPECT_TRUE(sim.dispatched(k::kSpaceStationTrigger));
}

// A ball the kicker fires up the tube climbs to the rocket-ramp switch and comes back down
// over the tube's foot onto the kicker, which turns it aside into play.
TEST(Table2Ramps, TheRocketRampRunsUpTheTubeAndBackOntoTheKicker) {
  TableSim sim;
  sim.close_gate();
  sim.place(10, 104, 0, 0);
  const Outcome end = sim.run(kMinute);
  EXPECT_TRUE(sim.dispatched(k::kRocketKickerTrigger));
  EXPECT_TRUE(sim.dispatched(k::kRocketRampTrigger));
  EXPECT_TRUE(sim.marked("back down the rocket ramp"));
  EXPECT_TRUE(in_play(end)) << outcome_name(end) << " at " << where(sim);
}

// Balls shot into the mouth at several speeds go up the main ramp and leave it at an exit:
// none stays on the ramp level or drains from it.
TEST(Table2Ramps, TheMainRampTakesBallsFromTheMouthToAnExit) {
  for (const int vx : {-30, 0, 30})
    for (const int vy : {-400, -500, -600}) {
      TableSim sim;
      sim.close_gate();
      sim.place(127, 150, vx, vy);
      const Outcome end = sim.run(kMinute);
      EXPECT_TRUE(sim.dispatched(k::kRampEntriesTrigger)) << vx << ", " << vy;
      EXPECT_TRUE(sim.dispatched(k::kRampExitsTrigger)) << vx << ", " << vy;
      EXPECT_EQ(sim.balls().ball_level[0], 0) << vx << ", " << vy;
      EXPECT_TRUE(in_play(end)) << vx << ", " << vy << ": " << outcome_name(end) << " at "
                                << where(sim);
    }
}

}  // namespace
}  // namespace table2::test
