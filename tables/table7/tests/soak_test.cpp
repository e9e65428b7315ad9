// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table7's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table7/profile.h"

namespace table7::test {
namespace {

// The colours with a rule of table7: its handlers' and its kickers'.
constexpr uint8_t kRuleColours[] = {0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2,
                                    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7,
                                    0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE};

TEST(Table7Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  engine::test::soak_table<Table7Rules, data_view, make_profile>(
      {.table = "table7", .rule_colours = kRuleColours});
}

}  // namespace
}  // namespace table7::test
