// The trigger colours a table's rules dispatch on, named by the checks' `feature` lines: the
// constants the header gets, and each faulty name named with its place.
#include <gtest/gtest.h>

#include <string>

#include "name_test_support.h"

namespace datac {
namespace {

const std::string kBands =
    "bands table solid 207-239 kicker 207-210 trigger 198-255\n"
    "bands ramp solid 195-198 trigger 195-255\n";

// Features may stand before the bands; walls, kickers and the ramp's walls are no triggers, and
// a trigger listed on several lines is named once.
TEST(TriggerNames, EachTriggerFeatureBecomesAConstantOfItsColour) {
  const std::string h = header_of(
      "feature ramp_entry 240 at 1 1\nfeature target_1 0xF3 at 2 2\n"
      "feature ramp_exit 241 at 3 3\nfeature ramp_exit 241 at 4 4\nfeature lower_lane 199 at 5 5\n"
      "feature top_kicker 208 at 6 6\nfeature plunger_lane_floor 235 at 7 7\n"
      "feature ramp_rail 196 at 8 8\n" +
      kBands);
  EXPECT_NE(h.find("inline constexpr uint8_t kRampEntryTrigger = 240;\n"), std::string::npos) << h;
  EXPECT_NE(h.find("inline constexpr uint8_t kTarget1Trigger = 243;\n"), std::string::npos);
  EXPECT_NE(h.find("inline constexpr uint8_t kLowerLaneTrigger = 199;\n"), std::string::npos);
  EXPECT_EQ(h.find("kRampExitTrigger"), h.rfind("kRampExitTrigger"));
  for (const char* wall : {"kTopKickerTrigger", "kPlungerLaneFloorTrigger", "kRampRailTrigger"})
    EXPECT_EQ(h.find(wall), std::string::npos) << wall;
  EXPECT_EQ(header_of("feature ramp_entry 240 at 1 1\n").find("Trigger"), std::string::npos)
      << "no bands, no triggers";
}

TEST(TriggerNames, FaultsNameTheLineAndWhatIsWrong) {
  const DescriptionFault cases[] = {
      {kBands + "feature ramp 240 at 1 1\nfeature ramp 241 at 2 2\n",
       "t.desc:4: feature 'ramp' is trigger colour 240 at t.desc:3, not 241"},
      {kBands + "feature Ramp 240 at 1 1\n",
       "t.desc:3: feature 'Ramp': a trigger's name is lower-case"},
      {kBands + "bytes kRampTrigger 1\nfeature ramp 240 at 1 1\n",
       "t.desc:4: the name 'kRampTrigger' is used twice"},
      {kBands + "feature ramp_a1 240 at 1 1\nfeature ramp_a_1 241 at 2 2\n",
       "t.desc:4: the name 'kRampA1Trigger' is used twice"},
  };
  expect_faults(cases);
}

}  // namespace
}  // namespace datac
