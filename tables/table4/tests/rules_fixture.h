// table4's rules on the shared fixture table: table4's trigger colours at their places.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table4/player_state.h"
#include "tables/table4/profile.h"

namespace table4::test {

// The fonts, effects and places the tests' messages are written with.
using engine::kFontLarge;
using engine::message_at;
namespace style = engine::style;

// The fixture's spinner image n is all of colour kSpinnerColour + n.
constexpr uint8_t kSpinnerColour = 0xC0;

// The fixture's data, owned here; view points into it.
struct FixtureData : engine::test::FixtureTable<Table4Data> {
  FixtureData();
  std::array<std::vector<uint8_t>, kSpinnerImages> spinner;
};

class Table4Test : public engine::test::RulesTest<Table4Rules, FixtureData> {
 protected:
  Table4Test();

  Player player() { return Player(g); }
  // Whether the running message is this text in this font and effect at this place.
  bool showing(const std::string& text, uint8_t font, uint8_t effect, uint16_t start);
  // The rate slide running: its start rate and effect (0, 0 when none).
  std::pair<uint16_t, uint8_t> slide() const;
};

}  // namespace table4::test
