// Balls fed to each flipper and flipped at many moments: the shots the rules reward, each from
// the flipper meant for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/testing/shot_harness.h"
#include "table4_data.h"
#include "tables/table4/tests/data_table_sim.h"

namespace table4::test {
namespace {

namespace d = table4_data;

// Balls fed to each flipper from 30 places and flipped at 24 moments after they reach it: the
// share of shots that reach each switch, with the bar each main shot must keep.
TEST(Table4Shots, EachFlipperMakesItsShots) {
  const auto from =
      engine::test::shoot_from_both([] { return std::make_unique<TableSim>(); }, 70, 210);
  const int left = engine::kLeftFlipper, right = engine::kRightFlipper;
  const struct {
    int colour;
    const char* name;
    int side;
    double bar;
  } shots[] = {{d::kRightRampTrigger, "right ramp", left, 0.05},
               {d::kScoopTrigger, "scoop", left, 0.05},
               {d::kLeftRampTrigger, "left ramp", right, 0.05},
               {d::kSpinnerTrigger, "spinner", right, 0.05}};
  std::printf("%-14s %6s %6s  (%d shots from each flipper)\n", "share of shots", "left", "right",
              from[0].shots);
  for (const auto& s : shots) {
    const uint8_t c = uint8_t(s.colour);
    std::printf("%-14s %5.1f%% %5.1f%%\n", s.name, 100 * from[0].share(c), 100 * from[1].share(c));
    EXPECT_GE(from[s.side].share(c), s.bar) << s.name;
  }
  const struct {
    int colour;
    const char* name;
  } shown[] = {{d::kSmallShotTrigger, "1000 shot"},
               {d::kTimerShotTrigger, "timer shot"},
               {d::kGateRightTrigger, "left orbit"}};
  for (const auto& s : shown) {
    const uint8_t c = uint8_t(s.colour);
    std::printf("%-14s %5.1f%% %5.1f%%\n", s.name, 100 * from[0].share(c), 100 * from[1].share(c));
  }
  const struct {
    const char* name;
    int side;
    double bar;
  } places[] = {
      {"left target", right, 0.05}, {"right target", left, 0.05}, {"captive ball", left, 0.05}};
  for (const auto& p : places) {
    std::printf("%-14s %5.1f%% %5.1f%%\n", p.name, 100 * from[0].share(p.name),
                100 * from[1].share(p.name));
    EXPECT_GE(from[p.side].share(p.name), p.bar) << p.name;
  }
  EXPECT_GE(from[left].share(d::kTopLane1Trigger) + from[right].share(d::kTopLane1Trigger), 0.05)
      << "the top lanes";
}

}  // namespace
}  // namespace table4::test
