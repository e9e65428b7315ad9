// table3's rules on the shared fixture table: table3's trigger colours at their places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table3/player_state.h"
#include "tables/table3/profile.h"

namespace table3::test {

// The fonts, effects and places the tests' messages are written with.
using engine::kFontLarge;
using engine::kFontLargeAt;
using engine::kFontMedium;
using engine::message_at;
namespace style = engine::style;

// The fixture's data, owned here; view points into it.
struct FixtureData : engine::test::FixtureTable<Table3Data> {
  FixtureData();
};

// Text appended to a message: in the large font (else the medium one) at a window position.
struct Appended {
  std::string text;
  bool large;
  uint16_t at;
};

class Table3Test : public engine::test::RulesTest<Table3Rules, FixtureData> {
 protected:
  Table3Test();

  // Calls of a holding handler until the ball is let go; the later calls counted.
  int hold_calls(uint8_t colour);
  Player player() { return Player(g); }
  // Whether the running message is this text in this font and effect at this place.
  bool showing(const std::string& text, uint8_t font, uint8_t effect, uint16_t start,
               const std::vector<Appended>& appended = {});
};

}  // namespace table3::test
