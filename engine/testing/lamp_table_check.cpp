/*
 * Checks that the attract and start lamp tables share one frame: the exact size, a leading counter
 * of 1 and a closing end marker.
 */
#include "engine/testing/lamp_table_check.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/player_block.h"

namespace engine::test {

void expect_lamp_tables_framed(std::span<const uint8_t> attract, std::span<const uint8_t> start,
                               int lamps) {
  for (const auto& [name, table] : {std::pair{"attract", attract}, std::pair{"start", start}}) {
    // A wrong size ends the whole function here, so the indexing below never reads past either
    // span.
    ASSERT_EQ(table.size(), size_t(lamps) + 2) << name;
    EXPECT_EQ(table[0], 1) << name;
    EXPECT_EQ(table[size_t(lamps) + 1], kLampTableEnd) << name;
  }
}

}  // namespace engine::test
