// The effects a table's rules post, named in the description: the constants the header gets,
// and each faulty `sound` line named with its place.
#include <gtest/gtest.h>

#include <string>

#include "name_test_support.h"

namespace datac {
namespace {

std::string all_speaker_lists() {
  std::string s;
  for (int e = 0; e < 25; ++e) s += "speaker " + std::to_string(e) + " 3000 end\n";
  return s;
}

// Names may stand before the lists they name; two uses of one effect keep both names.
TEST(SoundNames, EachNameBecomesAConstantOfItsEffect) {
  const std::string h =
      header_of("sound top_lane 9\nsound wisp 9\nsound bonus_5000 0\n" + all_speaker_lists());
  EXPECT_NE(h.find("inline constexpr uint8_t kTopLaneSound = 9;\n"), std::string::npos) << h;
  EXPECT_NE(h.find("inline constexpr uint8_t kWispSound = 9;\n"), std::string::npos);
  EXPECT_NE(h.find("inline constexpr uint8_t kBonus5000Sound = 0;\n"), std::string::npos);
  EXPECT_EQ(header_of(all_speaker_lists()).find("Sound ="), std::string::npos)
      << "no names, no constants";
}

TEST(SoundNames, FaultsNameTheLineAndWhatIsWrong) {
  const DescriptionFault cases[] = {
      {"sound ramp 25\n", "t.desc:1: sound 'ramp': effects are 0-24"},
      {"sound ramp -1\n", "t.desc:1: sound 'ramp': effects are 0-24"},
      {"sound ramp nine\n", "t.desc:1: 'nine' is not a number"},
      {"sound ramp\n", "t.desc:1: expected: sound <name> <effect>"},
      {"sound ramp 9 10\n", "t.desc:1: expected: sound <name> <effect>"},
      {"sound ramp 9\nsound ramp 10\n",
       "t.desc:2: sound 'ramp' is named twice (first at t.desc:1)"},
      {"sound Ramp 9\n", "t.desc:1: sound 'Ramp': a name is lower-case words joined by '_'"},
      {"sound 9th 9\n", "t.desc:1: sound '9th': a name"},
      {"sound top__lane 9\n", "t.desc:1: sound 'top__lane': a name"},
      {"sound _lane 9\n", "t.desc:1: sound '_lane': a name"},
      {"sound lane_ 9\n", "t.desc:1: sound 'lane_': a name"},
      {"sound top-lane 9\n", "t.desc:1: sound 'top-lane': a name"},
      {"bytes kRampSound 1\nsound ramp 9\n", "t.desc:2: the name 'kRampSound' is used twice"},
      {"sound bonus_5000 9\nsound bonus5000 9\n",
       "t.desc:2: the name 'kBonus5000Sound' is used twice"},
      {"sound ramp 9\n", "t.desc:1: sound 'ramp' names effect 9, which has no speaker list"},
  };
  expect_faults(cases);
}

}  // namespace
}  // namespace datac
