// table4's lanes: the five top lanes with the bonus multiplier and the flippers' lane change,
// the inlanes that arm the outlane kickbacks, and the two one-way gates of the orbits.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table4 {

void on_top_lane(engine::Engine& e, uint8_t colour);
// After the keys, in demo mode too: a flipper press moves the made lanes one lane left.
void change_lanes(engine::Engine& e);
void on_inlane(engine::Engine& e, uint8_t colour);
void on_outlane(engine::Engine& e, uint8_t colour);
void on_gate_right(engine::Engine& e, uint8_t colour);
void on_gate_left(engine::Engine& e, uint8_t colour);

}  // namespace table4
