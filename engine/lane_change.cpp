/*
 * Detects the first frame of a flipper press through a table-owned latch byte, and rotates a row
 * of lane states by one place.
 */
#include "engine/lane_change.h"

#include <algorithm>

namespace engine {

bool flipper_press_begins(const GameState& g, uint8_t& latch) {
  if (!g.key_left_flipper && !g.key_right_flipper) {
    latch = 0;
    return false;
  }
  if (latch) return false;
  latch = 1;
  return true;
}

void rotate_lanes(std::span<uint8_t> states) {
  if (!states.empty()) std::rotate(states.begin(), states.begin() + 1, states.end());
}

}  // namespace engine
