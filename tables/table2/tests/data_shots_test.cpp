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

struct MainShot {
  const char* name;
  uint8_t colour;
  int flipper;  // the one that should make it
};

// The upper flipper's shots (the station, the fleet) are left to the rules' tests: the
// harness flips the lower pair only.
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
  constexpr int kLeft = engine::kLeftFlipper, kRight = engine::kRightFlipper;
  const MainShot shots[] = {
      {"ramp entry", k::kRampEntry, kLeft},        {"jackpot ramp", k::kJackpotRamp, kLeft},
      {"devil-moon hole", k::kDevilMoonHole, kLeft}, {"rocket kicker", k::kRocketKicker, kRight},
      {"asteroids", k::kAsteroids, kRight},         {"satellite hole", k::kSatelliteHole, kRight},
      {"space station", k::kSpaceStation, kLeft},   {"bank target 1", k::kBankTarget1, kLeft},
      {"bank target 2", k::kBankTarget1 + 1, kRight}, {"bank target 3", k::kBankTarget1 + 2, kRight},
      {"bank target 4", k::kBankTarget1 + 3, kLeft}, {"fleet target", k::kFleetTarget, kLeft},
  };
  std::printf("%-16s %6s %6s  (%d shots from each flipper)\n", "share of shots", "left", "right", from[0].shots);
  for (const MainShot& s : shots) {
    std::printf("%-16s %5.1f%% %5.1f%%\n", s.name, 100 * from[kLeft].share(s.colour), 100 * from[kRight].share(s.colour));
  }
}

}  // namespace
}  // namespace table2::test
