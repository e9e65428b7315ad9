// Rows of lanes that the flipper keys move on, once per press.
#pragma once

#include <cstdint>
#include <span>

#include "engine/state.h"

namespace engine {

// True at the first frame of a press of either flipper key; latch is the table's own byte
// that remembers the press.
bool flipper_press_begins(const GameState& g, uint8_t& latch);
// Lane i takes lane i + 1's state, the last lane the first's.
void rotate_lanes(std::span<uint8_t> states);

}  // namespace engine
