// table2's playability: balls fed to each flipper and flipped at many moments; the share of the
// shots that reach each of the table's main shots.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/physics/physics_state.h"
#include "engine/testing/shot_harness.h"
#include "table2_data.h"
#include "tables/table2/tests/data_table_sim.h"

namespace table2::test {
namespace {

namespace k = table2_data;

enum Flipper { kLeft, kRight, kUpper };

struct MainShot {
  const char* name;
  uint8_t colour;
  Flipper flipper;  // the one meant to make it
};

engine::test::ShotSetup setup_for(Flipper flipper) {
  engine::test::ShotSetup setup;
  setup.side = flipper == kLeft ? engine::kLeftFlipper : engine::kRightFlipper;
  setup.feed_x = flipper == kLeft ? 70 : 210;
  if (flipper == kUpper) {
    // Dropped onto the upper flipper (pivot (270, 89), hanging to the left), x 232-262, as balls
    // come off the arch and down from the devil moon's crater, and flipped once down on it; it
    // moves with the right flipper's key.
    setup.feed_x = 262;
    setup.feed_y = 60;
    setup.places = 16;
    setup.feed_speeds = {0, 100};
    setup.feed_sideways = {0, 60};
    setup.at_flipper = {"at the upper flipper", 220, 78, 290, 115};
    setup.back_row = 180;  // below bank targets 2 and 3, which its shots reach falling
  }
  return setup;
}

TEST(Table2Shots, EachMainShotIsMadeFromItsFlipper) {
  engine::test::ShotReport from[3];
  for (const Flipper flipper : {kLeft, kRight, kUpper})
    from[flipper] = engine::test::shoot(
        [] {
          auto sim = std::make_unique<TableSim>();
          sim->close_gate();
          return sim;
        },
        setup_for(flipper));
  constexpr double kBar = 0.05;
  const MainShot shots[] = {
      {"ramp entry", k::kRampEntriesTrigger, kRight},
      {"jackpot ramp", k::kJackpotRampTrigger, kRight},
      {"devil-moon hole", k::kDevilMoonHoleTrigger, kLeft},
      {"rocket kicker", k::kRocketKickerTrigger, kUpper},
      {"asteroids", k::kAsteroidsTrigger, kRight},
      {"satellite hole", k::kSatelliteHoleTrigger, kRight},
      {"space station", k::kSpaceStationTrigger, kLeft},
      {"bank target 1", k::kBankTarget1Trigger, kLeft},
      {"bank target 2", k::kBankTarget1Trigger + 1, kUpper},
      {"bank target 3", k::kBankTarget1Trigger + 2, kRight},
      {"bank target 4", k::kBankTarget1Trigger + 3, kLeft},
      {"fleet target", k::kFleetTargetTrigger, kLeft},
  };
  std::printf("%-16s %6s %6s %6s  (%d, %d, %d shots)\n", "share of shots", "left", "right", "upper",
              from[0].shots, from[1].shots, from[2].shots);
  for (const MainShot& s : shots) {
    std::printf("%-16s %5.1f%% %5.1f%% %5.1f%%\n", s.name, 100 * from[kLeft].share(s.colour),
                100 * from[kRight].share(s.colour), 100 * from[kUpper].share(s.colour));
    EXPECT_GE(from[s.flipper].share(s.colour), kBar) << s.name;
  }
}

}  // namespace
}  // namespace table2::test
