// Each table's colour bands, stated once in its checks, reach the walls, kickers, overlay and
// trigger rows of its physics and ball drawing; a level the checks leave out keeps the standard
// rows.
#include <gtest/gtest.h>

#include "tables/registry.h"

namespace engine {
namespace {

struct Bands {
  ColourRange walls, kickers, overlay, trigger, ramp_walls, ramp_overlay, ramp_trigger;
  friend bool operator==(const Bands&, const Bands&) = default;
};

Bands bands_of(const TableProfile& rows) {
  return {rows.physics.table_walls, rows.physics.kickers,    rows.effects.overlay,
          rows.effects.trigger,     rows.physics.ramp_walls, rows.effects.ramp_overlay,
          rows.effects.ramp_trigger};
}

TEST(ColourBands, EveryTablesRowsTakeTheBandsOfItsChecks) {
  const std::pair<int, Bands> cases[] = {
      {1, {{207, 239}, {207, 210}, {176, 197}, {198, 255}, {195, 198}, {1, 0}, {195, 255}}},
      {2, {{208, 239}, {208, 210}, {192, 197}, {198, 255}, {195, 198}, {1, 0}, {195, 255}}},
      {3, {{211, 239}, {184, 184}, {185, 210}, {211, 255}, {203, 210}, {1, 0}, {213, 255}}},
      {4, {{208, 239}, {208, 210}, {192, 207}, {208, 255}, {188, 199}, {188, 199}, {200, 255}}},
      {5, {{207, 239}, {207, 210}, {176, 191}, {192, 255}, {195, 198}, {1, 0}, {195, 255}}},
      {6, {{208, 239}, {208, 210}, {192, 207}, {208, 255}, {195, 198}, {1, 0}, {195, 255}}},
      {7, {{207, 239}, {207, 210}, {176, 197}, {198, 255}, {195, 198}, {1, 0}, {195, 255}}},
  };
  for (const auto& [table, want] : cases)
    EXPECT_EQ(bands_of(tables::rows_of(table)), want) << "table" << table;
}

}  // namespace
}  // namespace engine
