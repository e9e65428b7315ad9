// Each table's rows and sounds come from its folder; a table outside tables/tables.cmake has none.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tables/registry.h"

namespace tables {
namespace {

// Refused, never given table1's.
TEST(Registry, ATableOutsideTheListIsRefused) {
  for (const int table : {0, -1, kTableCount + 1}) {
    EXPECT_THROW(sounds_of(table), std::out_of_range) << "table " << table;
    EXPECT_THROW(rows_of(table), std::out_of_range) << "table " << table;
  }
}

}  // namespace
}  // namespace tables
