// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table1's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table1/profile.h"

namespace table1::test {
namespace {

// The colours with a rule of table1: its handlers' and its kickers'.
constexpr uint8_t kRuleColours[] = {199, 200, 201, 202, 203, 208, 209, 210, 240, 241, 242,
                                    243, 244, 245, 246, 247, 248, 249, 251, 253, 254};

TEST(Table1Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  engine::test::soak_table<Table1Rules, data_view, make_profile>(
      {.table = "table1", .rule_colours = kRuleColours});
}

}  // namespace
}  // namespace table1::test
