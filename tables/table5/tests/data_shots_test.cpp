// Balls fed to each flipper and flipped at many moments: the shots the rules reward, each from
// the flipper meant for it, and every single target.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/testing/shot_harness.h"
#include "table5_data.h"
#include "tables/table5/tests/data_table_sim.h"

namespace table5::test {
namespace {

namespace d = table5_data;

// Balls fed to each flipper and flipped at many moments: the shots meant for each flipper.
TEST(Table5Shots, EachFlipperMakesItsShots) {
  engine::test::ShotReport from[2];
  for (const int side : {engine::kLeftFlipper, engine::kRightFlipper}) {
    engine::test::ShotSetup setup;
    setup.side = side;
    setup.feed_x = side == engine::kLeftFlipper ? 70 : 214;
    from[side] = engine::test::shoot([] { return std::make_unique<TableSim>(); }, setup);
  }
  // Each shot takes at least this share of the shots of the flipper meant for it.
  constexpr double kBar = 0.05;
  const struct {
    int colour;
    const char* name;
    int side;
  } shots[] = {{d::kLitShotUpperTrigger, "right upper lit shot", engine::kLeftFlipper},
               {d::kLitShotLowerTrigger, "right lower lit shot", engine::kLeftFlipper},
               {d::kUpperShotTrigger, "upper shot", engine::kLeftFlipper},
               {d::kLeftLaneTrigger, "left lane", engine::kRightFlipper},
               {d::kLitShotLeftTrigger, "left lower lit shot", engine::kRightFlipper},
               {d::kSaucerTrigger, "saucer", engine::kRightFlipper}};
  std::printf("%-22s %6s %6s  (%d shots from each flipper)\n", "share of shots", "left", "right",
              from[0].shots);
  for (const auto& s : shots) {
    const uint8_t c = uint8_t(s.colour);
    std::printf("%-22s %5.1f%% %5.1f%%\n", s.name, 100 * from[0].share(c), 100 * from[1].share(c));
    EXPECT_GE(from[s.side].share(c), kBar) << s.name;
  }
  const struct {
    const char* name;
    int side;
  } banks[] = {{"BUMPERS bank", engine::kLeftFlipper},
               {"right pair", engine::kLeftFlipper},
               {"POOL bank", engine::kRightFlipper}};
  for (const auto& b : banks) {
    std::printf("%-22s %5.1f%% %5.1f%%\n", b.name, 100 * from[0].share(b.name),
                100 * from[1].share(b.name));
    EXPECT_GE(from[b.side].share(b.name), kBar) << b.name;
  }
  for (int c = d::kBumpersTargetBTrigger; c <= d::kRightPairUpperTrigger; ++c)
    EXPECT_GT(from[0].colours[c] + from[1].colours[c], 0) << "target " << c << " is never hit";
}

}  // namespace
}  // namespace table5::test
