// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball in play
// that stays stuck (the captive ball rests by design); reports how many of table4's trigger
// and kicker colours the balls met.
#include <gtest/gtest.h>

#include "engine/testing/soak.h"
#include "tables/table4/profile.h"

namespace table4::test {
namespace {

// The colours with a rule of table4: its handlers' and its bumpers' and slingshots'.
constexpr uint8_t kRuleColours[] = {0xD0, 0xD1, 0xD2, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6,
                                    0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE};

TEST(Table4Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  engine::test::soak_table<Table4Rules, data_view, make_profile>(
      {.table = "table4", .rule_colours = kRuleColours, .watched_slots = 2});
}

}  // namespace
}  // namespace table4::test
