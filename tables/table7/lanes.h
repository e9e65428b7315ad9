// The top lanes, the ladder and poison targets, and the two ghost lanes with the GHOST letters,
// the award ladder's collection and the left lane's jackpot or right ghost path.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table7 {

void on_top_lane(engine::Engine& e, uint8_t colour);
void on_ladder_target(engine::Engine& e, uint8_t colour);
void on_poison_target(engine::Engine& e, uint8_t colour);
void on_right_ghost_lane(engine::Engine& e, uint8_t colour);
void on_left_ghost_lane(engine::Engine& e, uint8_t colour);

// One flipper press turns the top-lane flags one place toward lane 1, in play, in the demo and
// on a tilted table alike.
void change_lanes(engine::Engine& e);

}  // namespace table7
