// table1's playfield under the engine's physics: plunges, balls dropped all over the table,
// every eject and kickback, and the ramp from its entry to its exits.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/physics_state.h"
#include "engine/testing/drop_checks.h"
#include "engine/testing/kickback_checks.h"
#include "engine/testing/plunge_checks.h"
#include "engine/testing/shot_harness.h"
#include "table1_data.h"
#include "tables/table1/tests/data_table_sim.h"

namespace table1::test {
namespace {

namespace d = table1_data;

constexpr Point kServe{297, 346};
constexpr int kMinute = 3600;  // frames

bool in_upper_playfield(Point p) { return p.x < 244 && p.y < 120; }

TEST(Table1Plunger, FirmPlungesPassTheGateIntoTheUpperPlayfield) {
  engine::test::expect_plunges_pass<TableSim>(kServe, {348, 504, 708}, 254, in_upper_playfield);
}

// The gate sits 283 rows above the resting ball: a pull of 300 lifts it about 257 rows
// (gravity 4 per frame), so it falls back and waits for the plunger again.
TEST(Table1Plunger, ASoftPlungeFallsBackToThePlunger) {
  engine::test::expect_falls_back<TableSim>(kServe, 300, 254);
}

const engine::test::DropArea kDropArea{table1_data::picture, {207, 239}, {1, 18}, {305, 330}};

// Every place where a ball fits on the table level, 10 pixels apart: the ball comes down to
// the flippers or drains (or, from behind the one-way gate, rolls back to the plunger).
TEST(Table1Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  const std::vector<Point> places = kDropArea.grid(10);
  engine::test::expect_drops_in_play<TableSim>(
      places, [](Point p) { return p.x >= 244 && p.y < 65; });  // behind the gate
  EXPECT_GT(places.size(), 500u);
}

// Tilted, the kickers give no kick, the holes hold nothing and the flippers are dead: no place
// between a kicker, a wall or a flipper may hold the ball, or it would never drain. Half the
// usual spacing, to find the pockets.
TEST(Table1Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  const auto lane = [](Point p) { return p.x >= 290 || (p.x >= 244 && p.y < 65); };
  engine::test::expect_drained(engine::test::drop_tilted(
                                   kDropArea.grid(5), [] { return TableSim(true); }, lane),
                               2000);
}

bool wall(uint8_t c) { return c >= 207 && c <= 239 && !(c >= 211 && c <= 230); }

// Where the rules put a ball, it fits: no wall under its 15 x 14 pixels.
TEST(Table1Ejects, BallsPutByTheRulesFitWhereTheyArePut) {
  const Point places[] = {{297, 346}, {297, 343}, {267, 153}, {228, 83},
                          {9, 359},   {273, 359}, {272, 149}, {9, 141}};
  engine::test::expect_balls_fit(table1_data::picture, wall, places);
}

// Each place a rule puts a ball back into play (with the cooldown its handler sets).
TEST(Table1Ejects, EveryEjectAndReleaseReturnsTheBallToPlay) {
  const engine::test::PutBall ejects[] = {
      {"crystal-ball hole", 267, 153, -80, -40, 15}, {"bonepile hole", 228, 83, -100, 100, 15},
      {"lock hole", 272, 149, -70, 50, 15},          {"jackpot hole", 9, 141, 40, 120, 15},
      {"lock release", 267, 153, -40, 20, 25},       {"left ramp exit", 9, 140, 0, 0, 21},
  };
  for (const engine::test::PutBall& e : ejects) {
    TableSim sim;
    EXPECT_EQ(engine::test::run_put(sim, e), Outcome::kFlippers) << e.name;
  }
}

// A fired kickback sends the ball up out of its outlane and it comes back to the flippers.
TEST(Table1Ejects, ArmedKickbacksSaveBallsFromTheOutlanes) {
  engine::test::expect_kickbacks_save<TableSim>({9, 273}, {200, 202});
}

// Shots up the mouth of the ramp of several strengths: each one ends on the table level again,
// the firm ones at the ramp's far exit on the left.
TEST(Table1Ramp, ShotsUpTheEntryComeDownAtAnExit) {
  for (const int vy : {-400, -600, -800, -1000})
    for (const int x : {256, 262, 268}) {
      TableSim sim;
      sim.place(x, 125, 0, vy);
      int frames = 0;
      while (frames < kMinute &&
             !(sim.dispatched(d::kRampEntryTrigger) && sim.balls().ball_level[0] == 0)) {
        sim.frame();
        ++frames;
      }
      const std::string shot = "x " + std::to_string(x) + " vy " + std::to_string(vy);
      ASSERT_TRUE(sim.dispatched(d::kRampEntryTrigger)) << shot << " missed the entry";
      ASSERT_EQ(sim.balls().ball_level[0], 0) << shot << " never left the ramp";
      EXPECT_LT(sim.last_ramp_exit().x, 100) << shot << " rolled back instead of making the ramp";
      EXPECT_EQ(sim.run(kMinute), Outcome::kFlippers) << shot << " after the exit";
    }
}

TEST(Table1Ramp, AShotThatFallsShortRollsBackOutOfTheMouth) {
  TableSim sim;
  sim.place(262, 125, 0, -260);
  sim.run(kMinute);
  EXPECT_TRUE(sim.dispatched(d::kRampEntryTrigger));
  EXPECT_EQ(sim.balls().ball_level[0], 0);
}

// Balls fed to each flipper from 30 places and flipped at 24 moments after they reach it (the
// same figures for every test, so they are shot once).
const std::array<engine::test::ShotReport, 2>& shots_from_the_flippers() {
  static const std::array<engine::test::ShotReport, 2> from =
      engine::test::shoot_from_both([] { return std::make_unique<TableSim>(); }, 70, 210);
  return from;
}

// Every switch that scores a shot is hit by some of them. The shares are table1's reference
// figures.
TEST(Table1Shots, TheFlippersReachTheRampTheHolesAndTheTargets) {
  const auto& from = shots_from_the_flippers();
  const struct {
    int colour;
    const char* name;
  } shots[] = {
      {d::kDragonGoldTargetTrigger, "dragon gold"},
      {d::kRampEntryTrigger, "ramp"},
      {d::kCrystalBallHoleTrigger, "crystal-ball hole"},
      {d::kTarget1Trigger, "target 1"},
      {d::kTarget2Trigger, "target 2"},
      {d::kTarget3Trigger, "target 3"},
      {d::kTarget4Trigger, "target 4"},
      {d::kTarget5Trigger, "target 5"},
      {d::kTarget6Trigger, "target 6"},
      {d::kTarget7Trigger, "target 7"},
      {d::kBonepileHoleTrigger, "bonepile hole"},
      {d::kLockHoleTrigger, "lock hole"},
  };
  std::printf("%-18s %6s %6s  (%d shots from each flipper)\n", "share of shots", "left", "right",
              from[0].shots);
  for (const auto& s : shots) {
    const uint8_t c = uint8_t(s.colour);
    std::printf("%-18s %5.1f%% %5.1f%%\n", s.name, 100 * from[0].share(c), 100 * from[1].share(c));
    EXPECT_GT(from[0].colours[c] + from[1].colours[c], 0) << s.name << " is never hit";
  }
  std::printf("%-18s %5.1f%% %5.1f%%\n", "jackpot hole", 100 * from[0].share("jackpot hole"),
              100 * from[1].share("jackpot hole"));
  EXPECT_GT(from[0].share("jackpot hole") + from[1].share("jackpot hole"), 0)
      << "jackpot hole is never hit";
}

struct MainShot {
  const char* name;
  int side;
  int colour;  // the switch the shot makes; 0: the place the table sim marks
  const char* place;
  double bar;
};

std::ostream& operator<<(std::ostream& out, const MainShot& shot) { return out << shot.name; }

class Table1MainShots : public testing::TestWithParam<MainShot> {};

// A player who aims makes each main shot from the flipper meant for it in a fair share of shots.
TEST_P(Table1MainShots, ReachTheirShareFromTheirFlipper) {
  const MainShot& shot = GetParam();
  const engine::test::ShotReport& report = shots_from_the_flippers()[size_t(shot.side)];
  const double share = shot.colour ? report.share(uint8_t(shot.colour)) : report.share(shot.place);
  EXPECT_GE(share, shot.bar) << shot.name << ": " << 100 * share << "% of " << report.shots
                             << " shots";
}

INSTANTIATE_TEST_SUITE_P(
    FromTheFlippers, Table1MainShots,
    testing::Values(
        MainShot{"ramp", engine::kLeftFlipper, d::kRampEntryTrigger, "", 0.05},
        MainShot{"crystal_ball_hole", engine::kRightFlipper, d::kCrystalBallHoleTrigger, "", 0.05},
        MainShot{"lock_hole", engine::kLeftFlipper, d::kLockHoleTrigger, "", 0.05},
        MainShot{"jackpot_hole", engine::kRightFlipper, 0, "jackpot hole", 0.05},
        MainShot{"target_bank", engine::kRightFlipper, 0, "target bank", 0.05},
        MainShot{"target_5", engine::kLeftFlipper, d::kTarget5Trigger, "", 0.05},
        MainShot{"top_kickers_from_the_left", engine::kLeftFlipper, 0, "top kickers", 0.05},
        MainShot{"top_kickers_from_the_right", engine::kRightFlipper, 0, "top kickers", 0.05},
        MainShot{"target_7", engine::kLeftFlipper, d::kTarget7Trigger, "", 0.05},
        MainShot{"bonepile_hole", engine::kLeftFlipper, d::kBonepileHoleTrigger, "", 0.05},
        MainShot{"target_4", engine::kRightFlipper, d::kTarget4Trigger, "", 0.05},
        MainShot{"dragon_gold", engine::kRightFlipper, d::kDragonGoldTargetTrigger, "", 0.05}),
    [](const testing::TestParamInfo<MainShot>& shot) { return std::string(shot.param.name); });

}  // namespace
}  // namespace table1::test
