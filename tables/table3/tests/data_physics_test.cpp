// table3's playfield under the engine's physics: plunges, balls dropped all over the table,
// every eject, lock and kickback, both ramps and the shots each flipper makes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/physics/physics_state.h"
#include "engine/testing/drop_checks.h"
#include "engine/testing/plunge_checks.h"
#include "engine/testing/shot_harness.h"
#include "table3_data.h"
#include "tables/table3/tests/data_table_sim.h"

namespace table3::test {
namespace {

namespace d = table3_data;

constexpr Point kServe{297, 346};
constexpr int kMinute = 3600;  // frames

bool out_of_the_lane(Point p) { return p.x < 240 && p.y < 200; }

bool left_the_lane(const TableSim& sim) {
  for (const Point p : sim.trail())
    if (out_of_the_lane(p)) return true;
  return false;
}

const engine::test::DropArea kDropArea{table3_data::picture, {211, 239}, {4, 9}, {297, 330}};

TEST(Table3Plunger, PlungesPassTheGateIntoThePlayfield) {
  engine::test::expect_plunges_pass<TableSim>(kServe, {300, 400, 500, 600, 708},
                                              d::kOneWayGateTrigger, out_of_the_lane);
}

TEST(Table3Plunger, ASoftPlungeFallsBackToThePlunger) {
  engine::test::expect_falls_back<TableSim>(kServe, 250, d::kOneWayGateTrigger);
}

// The second ball of DUAL BALL is shot up the lane from halfway.
TEST(Table3Plunger, TheDualBallLaunchGoesUpTheLaneIntoPlay) {
  TableSim sim;
  sim.place(297, 246, 0, -600);
  const Outcome end = sim.run(kMinute);
  EXPECT_TRUE(sim.dispatched(d::kOneWayGateTrigger));
  EXPECT_TRUE(left_the_lane(sim));
  EXPECT_TRUE(in_play(end)) << outcome_name(end) << " at " << where(sim);
}

// The gate is the only way into the lane: a ball moving right at it is turned back.
TEST(Table3Plunger, TheGateTurnsBackBallsMovingRight) {
  for (const int vx : {60, 150, 300}) {
    TableSim sim;
    sim.place(236, 34, vx, -40);
    sim.run(kMinute);
    for (const Point p : sim.trail())
      ASSERT_LT(p.x, 289) << "vx " << vx << " reached the lane at y " << p.y;
  }
}

// Every place where a ball fits on the table level, 3 pixels apart: it comes down to the
// flippers or drains (from behind the gate it may roll back to the plunger).
TEST(Table3Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  const std::vector<Point> places = kDropArea.grid(3);
  engine::test::expect_drops_in_play<TableSim>(places, [](Point p) {
    const bool behind_gate = p.x >= 240 && p.y < 60;
    return behind_gate || p.x >= 289;
  });
  EXPECT_GT(places.size(), 500u);
}

// Tilted, the kickers give no kick, the holes hold nothing and the flippers are dead: no place
// between a kicker, a wall or a flipper may hold the ball, or it would never drain.
TEST(Table3Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  const auto lane = [](Point p) { return p.x >= 289 || (p.x >= 240 && p.y < 60); };
  engine::test::expect_drained(engine::test::drop_tilted(
                                   kDropArea.grid(3), [] { return TableSim(true); }, lane),
                               500);
}

// Each place a rule puts a ball back into play, with the cooldown its handler sets.
TEST(Table3Ejects, EveryEjectReturnsTheBallToPlay) {
  const engine::test::PutBall ejects[] = {
      {"Minotaur and sword hole eject", 78, 69, 165, 111, 15},
      {"symbol hole eject and release", 235, 91, 180, 0, 15},
      {"ball stopped at the lowest exit", 16, 200, 0, 0, 15},
  };
  for (const engine::test::PutBall& e : ejects) {
    TableSim sim;
    engine::test::expect_back_in_play(sim, e);
  }
}

// A locked ball waits in the lane and is plunged again.
TEST(Table3Ejects, ALockedBallWaitsForThePlunger) {
  TableSim sim;
  sim.place(297, 346, 0, 0);
  EXPECT_EQ(sim.run(kMinute), Outcome::kPlunger);
  EXPECT_EQ(sim.balls().ball_y[0], 346);
}

// Balls falling down each outlane with the kickback armed are fired back into play.
TEST(Table3Ejects, ArmedKickbacksReturnOutlaneBallsIntoPlay) {
  for (const int side : {0, 1})
    for (const int vy : {0, 150, 300}) {
      TableSim sim;
      sim.place(side ? 245 : 36, 330, 0, vy);
      const Outcome end = sim.run(kMinute);
      EXPECT_TRUE(sim.kickback_fired(side)) << "side " << side << " vy " << vy;
      bool up = false;
      for (const Point p : sim.trail()) up = up || p.y < 280;
      EXPECT_TRUE(up) << "side " << side << " vy " << vy << " was not thrown up into play";
      EXPECT_TRUE(in_play(end)) << "side " << side << " vy " << vy << ": " << outcome_name(end)
                                << " at " << where(sim);
    }
}

// The guard row's cooldown must be over when a ball falling into an outlane meets its switch, or
// the armed kickback is skipped: balls dropped everywhere, those that cross the guard row on the
// outlane's side and come down the outlane, from rest and falling.
TEST(Table3Ejects, BallsFallingIntoEachOutlaneMeetItsSwitch) {
  struct Side {
    const char* name;
    int min_x, max_x;  // the guard's side of the table; the ball's x down the outlane
    int lane_min_x, lane_max_x;
    int least;  // balls that come down it
  };
  for (const Side side :
       {Side{"left", 0, 145, 34, 44, 300}, Side{"right", 146, 319, 238, 250, 60}}) {
    int outlane = 0, skipped = 0;
    for (const Point p : kDropArea.grid(3))
      for (const int vy : {0, 200}) {
        TableSim sim;
        sim.place(p.x, p.y, 0, vy);
        bool guard = false;
        for (int f = 0; f < kMinute && sim.balls().ball_active[0]; ++f) {
          sim.frame();
          const int x = sim.balls().ball_x[0], y = sim.balls().ball_y[0];
          guard = guard || (x >= side.min_x && x <= side.max_x &&
                            sim.dispatched(d::kLeftInlaneGuardTrigger));
          if (guard && y >= 361 && x >= side.lane_min_x && x <= side.lane_max_x) {
            ++outlane;
            for (int g = 0; g < 8; ++g) sim.frame();  // over the switch
            if (!sim.dispatched(d::kLeftOutlaneTrigger)) ++skipped;
            break;
          }
        }
      }
    std::printf("%s outlane: %d of %d balls past the guard skip the switch\n", side.name, skipped,
                outlane);
    EXPECT_GT(outlane, side.least) << side.name;
    EXPECT_LE(skipped, outlane / 100) << side.name;  // 1%
  }
}

// Shots of several strengths into each ramp's entrance: the firm ones go round, meet the
// ramp-made switch and end at the lowest exit; every one ends on the table level in play.
TEST(Table3Ramps, ShotsUpEachRampEndAtTheLowestExit) {
  const struct {
    const char* name;
    int x, y;
  } ramps[] = {{"ship ramp", 18, 140}, {"Pegasus ramp", 210, 140}};
  for (const auto& r : ramps)
    for (const int vy : {-650, -800, -950}) {
      TableSim sim;
      sim.place(r.x, r.y, 0, vy);
      const Outcome end = sim.run(kMinute);
      const std::string shot = std::string(r.name) + " vy " + std::to_string(vy);
      ASSERT_TRUE(sim.dispatched(d::kRampEntranceLeftTrigger)) << shot << " missed the entrance";
      EXPECT_TRUE(sim.marked(r.name)) << shot << " did not make the ramp";
      EXPECT_GE(sim.last_ramp_exit().y, 180)
          << shot << " left the ramp at " << sim.last_ramp_exit().y;
      EXPECT_TRUE(in_play(end)) << shot << ": " << outcome_name(end) << " at " << where(sim);
    }
}

// The Furies are hunted at the lowest exit: a ball on the table level reaches it too, rising
// up the lower lane from the playfield.
TEST(Table3Ramps, ATableLevelBallReachesTheLowestExit) {
  for (const Point p : {Point{16, 250}, Point{18, 270}, Point{20, 260}})
    for (const int vy : {-300, -450}) {
      TableSim sim;
      sim.place(p.x, p.y, 0, vy);
      const Outcome end = sim.run(kMinute);
      EXPECT_TRUE(sim.marked("lowest exit from the table"))
          << "from (" << p.x << ", " << p.y << ") vy " << vy;
      EXPECT_TRUE(in_play(end)) << "from (" << p.x << ", " << p.y << ") vy " << vy << ": "
                                << outcome_name(end);
    }
}

constexpr int kLeft = engine::kLeftFlipper, kRight = engine::kRightFlipper, kUpperRight = 2;

// Balls fed to a lower flipper from above the slingshots, at rest and falling, or dropped onto
// the upper-right flipper (it moves with the right flipper's key) as the deflector of the
// right channel brings them; each flipped at 24 moments after it reaches the flipper.
engine::test::ShotReport shots_from(int flipper) {
  engine::test::ShotSetup setup;
  setup.side = flipper == kLeft ? kLeft : kRight;
  setup.feed_x = flipper == kLeft ? 94 : 186;
  setup.feed_y = 280;
  setup.places = 16;
  setup.feed_speeds = {0, 150};
  if (flipper == kUpperRight) {
    setup.feed_x = 262;  // down the channel, x 242-262, over the flipper
    setup.feed_y = 180;
    setup.places = 11;
    setup.feed_sideways = {0, 60};
    setup.at_flipper = {"at the upper-right flipper", 230, 185, 290, 232};
    setup.back_row = 250;
  }
  return engine::test::shoot([] { return std::make_unique<TableSim>(); }, setup);
}

struct Shot {
  const char* name;
  uint8_t colour;  // 0: a place named `name`
  int flipper;     // the one meant to make it
  double bar;      // its least share
};

double share(const engine::test::ShotReport& report, const Shot& shot) {
  return shot.colour ? report.share(shot.colour) : report.share(shot.name);
}

// Each main shot from the flipper meant to make it.
TEST(Table3Shots, EachMainShotIsMadeFromItsFlipper) {
  const engine::test::ShotReport from[3] = {shots_from(kLeft), shots_from(kRight),
                                            shots_from(kUpperRight)};
  const Shot shots[] = {
      {"ship ramp", 0, kUpperRight, 0.05}, {"Pegasus ramp", 0, kLeft, 0.05},
      {"Minotaur hole", 0, kRight, 0.05},  {"sword hole", 245, kRight, 0.05},
      {"symbol hole", 248, kLeft, 0.05},   {"target 1", 250, kRight, 0.05},
      {"target 3", 252, kLeft, 0.05},      {"right loop", 0, kLeft, 0.05},
      {"target 0", 249, kRight, 0.05},     {"target 2", 251, kLeft, 0.05},
  };
  std::printf("%-14s %6s %6s %6s  (%d, %d, %d shots)\n", "share", "left", "right", "upper",
              from[0].shots, from[1].shots, from[2].shots);
  for (const Shot& s : shots) {
    std::printf("%-14s %5.1f%% %5.1f%% %5.1f%%\n", s.name, 100 * share(from[0], s),
                100 * share(from[1], s), 100 * share(from[2], s));
    EXPECT_GE(share(from[s.flipper], s), s.bar) << s.name;
  }
}

}  // namespace
}  // namespace table3::test
