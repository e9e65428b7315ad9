// A table's compiled attract and start LampTables against the frame the scheduler reads.
#pragma once

#include <cstdint>
#include <span>

namespace engine::test {

// Both tables hold `lamps` lamps: the counter 1, a state for each lamp, the end marker, and
// nothing after it.
void expect_lamp_tables_framed(std::span<const uint8_t> attract, std::span<const uint8_t> start,
                               int lamps);

}  // namespace engine::test
