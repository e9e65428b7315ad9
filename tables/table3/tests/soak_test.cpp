// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table3's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table3/profile.h"

namespace table3::test {
namespace {

// The colours with a rule of table3: its handlers' and its slingshots'.
constexpr uint8_t kRuleColours[] = {0xB8, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6,
                                    0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE};

TEST(Table3Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  // The sword hole holds its ball up to 390 frames.
  engine::test::soak_table<Table3Rules, data_view, make_profile>(
      {.table = "table3", .rule_colours = kRuleColours, .stuck_frames = 400});
}

}  // namespace
}  // namespace table3::test
