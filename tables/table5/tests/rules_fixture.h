// table5's rules on the shared fixture table: its kicker colours at their places and the
// outlane gate's pixel lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table5/player_state.h"
#include "tables/table5/profile.h"

namespace table5::test {

constexpr uint8_t kFloor = engine::test::kFixtureFloor;

// The fixture's data, owned here; view points into it.
struct FixtureData : engine::test::FixtureTable<Table5Data> {
  FixtureData();
  std::vector<uint16_t> gate_diagonal, gate_vertical;
};

class Table5Test : public engine::test::RulesTest<Table5Rules, FixtureData> {
 protected:
  Table5Test();

  // Slot s in play at (x, y).
  void in_play(int s, int16_t x = 150, int16_t y = 250);
  Player player() { return Player(g); }
  // The running message is "TOTAL BONUS" with the amount appended below it.
  bool showing_bonus(uint32_t amount);

  Table5Rules& r = rules;
};

}  // namespace table5::test
