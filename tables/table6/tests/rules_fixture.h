// table6's rules on the shared fixture table: its kickers and trigger colours at their places.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/table_data.h"
#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table6/player_state.h"
#include "tables/table6/profile.h"

namespace table6::test {

// The fixture's data, owned here; view points into it. With `lane_floor` a served ball rests
// in the plunger lane; without it every ball drains by itself.
struct FixtureData : engine::test::FixtureTable<engine::TableData> {
  explicit FixtureData(bool lane_floor = false);
};

class Table6Test : public engine::test::RulesTest<Table6Rules, FixtureData> {
 protected:
  Table6Test() : RulesTest(make_profile, engine::test::Cooldown::kRunOut) {}

  // The kicker hook for a ball in slot 0 at (x, y), as the physics substep calls it.
  void kick(int16_t x, int16_t y);
  // Frames of the scoop's hold: its calls until the ball is let go.
  int scoop_frames();
  Player player() { return Player(g); }
};

}  // namespace table6::test
