// The top lanes (bonus multiplier, then 10,000 and the bumper value), the right lanes (all
// seven pool balls), the lane change of the flipper keys, and the one-way gate.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table5 {

// After the keys, in play and demo, also while tilted: a flipper key newly held rotates the
// lit top lanes and right lanes one place to the left.
void change_lanes(engine::Engine& e);

void on_top_lane(engine::Engine& e, uint8_t colour);
void on_right_lane(engine::Engine& e, uint8_t colour);
void on_gate_left(engine::Engine& e, uint8_t colour);

}  // namespace table5
