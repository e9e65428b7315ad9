// Balls fed to each flipper and flipped at many moments: the shots the rules reward, each from
// the flipper meant for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/testing/shot_harness.h"
#include "table6_data.h"
#include "tables/table6/tests/data_table_sim.h"

namespace table6::test {
namespace {

namespace d = table6_data;

TEST(Table6Shots, EachFlipperMakesItsShots) {
  const auto from =
      engine::test::shoot_from_both([] { return std::make_unique<TableSim>(); }, 70, 210);
  const int left = engine::kLeftFlipper, right = engine::kRightFlipper;
  const struct {
    uint8_t colour;
    const char* name;
    int side;  // the flipper meant for it, -1 none
  } shots[] = {{d::kSwordPointTrigger, "sword meeting point", left},
               {d::kScoopTrigger, "scoop", left},
               {d::kYellowSwitchTrigger, "yellow switch", right},
               {d::kLeftLaneTrigger, "left lane", -1},
               {d::kRing1Trigger, "ring 1", -1},
               {d::kRing2Trigger, "ring 2", -1},
               {d::kRing3Trigger, "ring 3", -1},
               {d::kRing4Trigger, "ring 4", -1},
               {d::kRing5Trigger, "ring 5", -1},
               {d::kLeftOutlaneTrigger, "left outlane", -1},
               {d::kRightOutlaneTrigger, "right outlane", -1}};
  std::printf("%-20s %6s %6s  (%d shots from each flipper)\n", "share of shots", "left", "right",
              from[0].shots);
  for (const auto& s : shots) {
    std::printf("%-20s %5.1f%% %5.1f%%\n", s.name, 100 * from[left].share(s.colour),
                100 * from[right].share(s.colour));
    if (s.side >= 0) {
      EXPECT_GE(from[s.side].share(s.colour), 0.05) << s.name;
    }
  }
}

}  // namespace
}  // namespace table6::test
