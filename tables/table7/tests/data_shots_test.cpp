// table7's playability: balls fed to each flipper and flipped at many moments; the share of the
// shots that reach each of the table's shots, from the flipper meant for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/physics/physics_state.h"
#include "engine/testing/shot_harness.h"
#include "tables/table7/tests/data_table_sim.h"

namespace table7::test {
namespace {

namespace k = table7_data;

struct Shot {
  const char* name;
  int colour;  // the switch; -1: the named place `name`
  int side;    // the flipper meant to make it
};

// Every shot the rules reward, at least 5% from the flipper meant for it (the reference figures
// are in data/README.md).
TEST(Table7Shots, EachShotIsMadeFromTheFlipperMeantForIt) {
  const auto from = engine::test::shoot_from_both(
      [] {
        auto sim = std::make_unique<TableSim>();
        sim->set_gate(true);
        return sim;
      },
      70, 210);
  constexpr int kLeft = engine::kLeftFlipper, kRight = engine::kRightFlipper;
  const Shot shots[] = {
      {"axe ramp", k::kAxeRampTrigger, kRight},
      {"spider ramp", k::kSpiderRampTrigger, kRight},
      {"wisp ramp", k::kWispRampTrigger, kLeft},
      {"left ghost lane", k::kLeftGhostLaneTrigger, kRight},
      {"right ghost lane", k::kRightGhostLaneTrigger, kLeft},
      {"ladder target", k::kLadderTargetTrigger, kLeft},
      {"poison target", k::kPoisonTargetTrigger, kLeft},
      {"split left half", -1, kRight},
      {"split right half", -1, kLeft},
      {"blood target 1", k::kBloodTarget1Trigger, kLeft},
      {"blood target 2", k::kBloodTarget1Trigger + 1, kRight},
      {"blood target 3", k::kBloodTarget1Trigger + 2, kRight},
      {"blood target 4", k::kBloodTarget1Trigger + 3, kLeft},
      {"blood target 5", k::kBloodTarget1Trigger + 4, kRight},
  };
  constexpr double kBar = 0.05;
  std::printf("%-18s %6s %6s  (%d shots from each flipper)\n", "share of shots", "left", "right",
              from[kLeft].shots);
  for (const Shot& s : shots) {
    double share[2];
    for (const int side : {kLeft, kRight})
      share[side] = s.colour >= 0 ? from[side].share(uint8_t(s.colour))
                                  : from[side].share(std::string(s.name));
    std::printf("%-18s %5.1f%% %5.1f%%\n", s.name, 100 * share[kLeft], 100 * share[kRight]);
    EXPECT_GE(share[s.side], kBar)
        << s.name << (s.side == kLeft ? " from the left flipper" : " from the right flipper");
  }
  for (const int side : {kLeft, kRight}) EXPECT_EQ(from[side].share(kRampSwitchOnTable), 0);
}

}  // namespace
}  // namespace table7::test
