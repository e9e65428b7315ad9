// table6's rules in play, the handlers of its trigger colours: the scoop, the top rings, the
// left lane, the sword lanes, the yellow-bumper switch, the outlanes and the one-way gate.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/state.h"

namespace table6 {

void on_scoop(engine::Engine& e, uint8_t colour);
void on_top_ring(engine::Engine& e, uint8_t colour);
void on_left_lane(engine::Engine& e, uint8_t colour);
void on_sword_lanes(engine::Engine& e, uint8_t colour);
void on_yellow_bumper_switch(engine::Engine& e, uint8_t colour);
void on_outlane(engine::Engine& e, uint8_t colour);
void on_gate_left(engine::Engine& e, uint8_t colour);

// The rate sweeps of the flow's rows.
constexpr int kRisingSweep = 0;
constexpr int kFallingSweep = 1;

}  // namespace table6
