// table7's rules on the shared fixture table: its kickers and a short gate line at their places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table7/player_state.h"
#include "tables/table7/profile.h"

namespace table7::test {

// The fixture's data, owned here; view points into it.
struct FixtureData : engine::test::FixtureTable<Table7Data> {
  FixtureData();
  std::vector<uint16_t> gate;  // pairs on rows 3 and 81 in colours the real gate takes
};

class Table7Test : public engine::test::RulesTest<Table7Rules, FixtureData> {
 protected:
  Table7Test();

  Player player() { return Player(g); }
  // Whether the running message is this text in this font and effect, centred on a view row.
  bool showing(const std::string& text, uint8_t effect, uint8_t font = engine::kFontMedium,
               int row = 1);
  // The large-font message with a formatted number below it, as the bonus shows them.
  bool showing_with_number(const std::string& text, int row, uint32_t number);
  uint16_t ghost_count() const { return uint16_t(g.bonus_total); }

  Table7Rules& r = rules;
};

}  // namespace table7::test
