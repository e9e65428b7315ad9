// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table5's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table5/profile.h"

namespace table5::test {
namespace {

// The colours with a rule of table5: its handlers' and its kickers'.
constexpr uint8_t kRuleColours[] = {
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xD0, 0xD1, 0xD2,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE};

TEST(Table5Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  // The saucer holds its ball up to 273 frames with seven pool balls lit.
  engine::test::soak_table<Table5Rules, data_view, make_profile>(
      {.table = "table5", .rule_colours = kRuleColours, .stuck_frames = 300});
}

}  // namespace
}  // namespace table5::test
