// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table2's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table2/profile.h"

namespace table2::test {
namespace {

// The colours with a rule of table2: its handlers' and its kickers'.
constexpr uint8_t kRuleColours[] = {0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1,
                                    0xD2, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5,
                                    0xF6, 0xF7, 0xF8, 0xF9, 0xFB, 0xFD, 0xFE};

TEST(Table2Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  engine::test::soak_table<Table2Rules, data_view, make_profile>(
      {.table = "table2", .rule_colours = kRuleColours});
}

}  // namespace
}  // namespace table2::test
