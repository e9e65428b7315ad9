// Each table's sound set comes from its folder; a table outside tables/tables.cmake has none.
#include <gtest/gtest.h>

#include <stdexcept>

#include "launcher/sound_sets.h"
#include "tables/table_count.h"

namespace launcher {
namespace {

// Refused, never given table1's sounds.
TEST(TableSounds, ATableOutsideTheListIsRefused) {
  for (const int table : {0, -1, tables::kTableCount + 1}) {
    EXPECT_THROW(sound_set_for_table(table), std::out_of_range) << "table " << table;
    EXPECT_THROW(shared_area_records(table), std::out_of_range) << "table " << table;
  }
}

}  // namespace
}  // namespace launcher
