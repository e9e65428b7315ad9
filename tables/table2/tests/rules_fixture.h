// table2's rules on the shared fixture table: table2's kicker colours, and the upper flipper's
// walls as one point per position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table2/player_state.h"
#include "tables/table2/profile.h"

namespace table2::test {

using engine::test::Dots;
constexpr uint8_t kFloor = engine::test::kFixtureFloor;

// The fixture's data, owned here; view points into it.
struct FixtureData : engine::test::FixtureTable<Table2Data> {
  FixtureData();
  std::vector<std::vector<uint16_t>> upper_shapes;
  std::vector<const uint16_t*> upper_shape_lists;
};

class Table2Test : public engine::test::RulesTest<Table2Rules, FixtureData> {
 protected:
  Table2Test();

  Player player() { return Player(g); }

  // The running message is this text (font 0 or 1 centred on a view row), with the value the
  // handlers append below it when `value` is given.
  bool showing(const std::string& text, uint8_t font, int row);
  bool showing(const std::string& text, uint8_t font, int row, uint32_t value, int x = 80);
  // Messages shown since the test began.
  int messages_shown = 0;

  Table2Rules& r = rules;

 private:
  Dots dots_of(const std::string& text, uint8_t font, int row, const uint32_t* value, int x);
};

}  // namespace table2::test
