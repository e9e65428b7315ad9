// The lamps a table's rules set, named in the description: the constants the header gets, and
// each faulty `lamp_name` line named with its place.
#include <gtest/gtest.h>

#include <string>

#include "name_test_support.h"

namespace datac {
namespace {

const std::string kBlock = "player_block 40 lamps 20\n";

// Names may stand before the block that counts the lamps; a base may be 0, just below lamp 1.
TEST(LampNames, EachNameBecomesAConstantOfItsLamp) {
  const std::string h = header_of(
      "lamp_name first_top_lane 4  # 4-8\nlamp_name ladder_below 7\nlamp_name combo_base 0\n"
      "lamp_name ramp_a1000 20\nlamp_name below 1\n" +
      kBlock);
  EXPECT_NE(h.find("inline constexpr int kFirstTopLaneLamp = 4;\n"), std::string::npos) << h;
  EXPECT_NE(h.find("inline constexpr int kLadderLampBelow = 7;\n"), std::string::npos);
  EXPECT_NE(h.find("inline constexpr int kComboLampBase = 0;\n"), std::string::npos);
  EXPECT_NE(h.find("inline constexpr int kRampA1000Lamp = 20;\n"), std::string::npos);
  EXPECT_NE(h.find("inline constexpr int kBelowLamp = 1;\n"), std::string::npos);
  EXPECT_EQ(header_of(kBlock).find("Lamp ="), std::string::npos) << "no names, no constants";
}

TEST(LampNames, FaultsNameTheLineAndWhatIsWrong) {
  const DescriptionFault cases[] = {
      {kBlock + "lamp_name ramp 21\n", "t.desc:2: lamp_name 'ramp': lamps are 0-20"},
      {kBlock + "lamp_name ramp -1\n", "t.desc:2: lamp_name 'ramp': lamps are 0-20"},
      {"lamp_name ramp 256\n", "t.desc:1: lamp_name 'ramp': lamps are 0-255"},
      {"lamp_name ramp one\n", "t.desc:1: 'one' is not a number"},
      {"lamp_name ramp\n", "t.desc:1: expected: lamp_name <name> <lamp>"},
      {"lamp_name ramp 1 2\n", "t.desc:1: expected: lamp_name <name> <lamp>"},
      {"lamp_name ramp 1\nlamp_name ramp 2\n",
       "t.desc:2: lamp_name 'ramp' is named twice (first at t.desc:1)"},
      {"lamp_name Ramp 1\n",
       "t.desc:1: lamp_name 'Ramp': a name is lower-case words joined by '_'"},
      {"lamp_name 2x 1\n", "t.desc:1: lamp_name '2x': a name"},
      {"lamp_name ramp__a 1\n", "t.desc:1: lamp_name 'ramp__a': a name"},
      {"lamp_name ramp_ 1\n", "t.desc:1: lamp_name 'ramp_': a name"},
      {"bytes kRampLamp 1\nlamp_name ramp 1\n", "t.desc:2: the name 'kRampLamp' is used twice"},
      {"lamp_name ramp_a1 1\nlamp_name ramp_a_1 2\n",
       "t.desc:2: the name 'kRampA1Lamp' is used twice"},
  };
  expect_faults(cases);
}

}  // namespace
}  // namespace datac
