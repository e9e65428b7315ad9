// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table6's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table6/profile.h"

namespace table6::test {
namespace {

// The colours with a rule of table6: its kickers' and its handlers'.
constexpr uint8_t kRuleColours[] = {0xD0, 0xD1, 0xD2, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6,
                                    0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFE};

TEST(Table6Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  // The scoop holds its ball 49 frames.
  engine::test::soak_table<Table6Rules, data_view, make_profile>(
      {.table = "table6", .rule_colours = kRuleColours, .stuck_frames = 60});
}

}  // namespace
}  // namespace table6::test
