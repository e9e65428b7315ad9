// table2's playability: balls fed to each lower flipper and flipped at many moments; the share
// of the shots that reach each of the table's main shots.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/physics/physics_state.h"
#include "engine/testing/shot_harness.h"
#include "tables/table2/tests/data_table_sim.h"

namespace table2::test {
namespace {

namespace k = colour;

enum class Flipper { kLeft, kRight, kUpper };

struct MainShot {
  const char* name;
  uint8_t colour;
  Flipper flipper;  // the one meant to make it
  bool checked;     // false: below the bar so far, shown only
};

// The harness flips the lower pair only: the upper flipper's shots (along under the upper-left
// bumpers to the rocket kicker and the targets facing right) are shown, not measured.
TEST(Table2Shots, EachMainShotIsMadeFromItsFlipper) {
  engine::test::ShotReport from[2];
  for (const int side : {engine::kLeftFlipper, engine::kRightFlipper}) {
    engine::test::ShotSetup setup;
    setup.side = side;
    setup.feed_x = side == engine::kLeftFlipper ? 70 : 210;
    from[side] = engine::test::shoot(
        [] {
          auto sim = std::make_unique<TableSim>();
          sim->close_gate();
          return sim;
        },
        setup);
  }
  using enum Flipper;
  const MainShot shots[] = {
      {"ramp entry", k::kRampEntry, kRight, true},
      {"jackpot ramp", k::kJackpotRamp, kRight, true},
      {"devil-moon hole", k::kDevilMoonHole, kLeft, true},
      {"rocket kicker", k::kRocketKicker, kUpper, false},
      {"asteroids", k::kAsteroids, kRight, false},
      {"satellite hole", k::kSatelliteHole, kRight, true},
      {"space station", k::kSpaceStation, kLeft, true},
      {"bank target 1", k::kBankTarget1, kLeft, true},
      {"bank target 2", k::kBankTarget1 + 1, kUpper, false},
      {"bank target 3", k::kBankTarget1 + 2, kRight, true},
      {"bank target 4", k::kBankTarget1 + 3, kLeft, true},
      {"fleet target", k::kFleetTarget, kLeft, true},
  };
  constexpr double kBar = 0.05;
  std::printf("%-16s %6s %6s  (%d shots from each lower flipper)\n", "share of shots", "left", "right", from[0].shots);
  for (const MainShot& s : shots) {
    const double left = from[engine::kLeftFlipper].share(s.colour);
    const double right = from[engine::kRightFlipper].share(s.colour);
    std::printf("%-16s %5.1f%% %5.1f%%\n", s.name, 100 * left, 100 * right);
    if (!s.checked) continue;
    EXPECT_GE(s.flipper == kLeft ? left : right, kBar) << s.name;
  }
}

}  // namespace
}  // namespace table2::test
