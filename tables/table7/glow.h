// The ghost glow (a blue gradient on colours 0x90-0x9F that swings up and down, which the hidden
// palette flippers follow), table7's flipper display, and the shooter-lane gate.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table7 {

constexpr uint8_t kGlowBrightest = 0x90;
constexpr uint8_t kGlowDarkest = 0x9F;
constexpr int kGateShift = 40;  // added to the gate's pixels when it closes

// One glow step.
void animate_ghost_glow(engine::Engine& e);
// Frame 0-3 the left flipper, 4-7 the right one; palette mode keeps the hidden colours.
void show_flippers(engine::Engine& e, int frame);
// Brings the gate's pixels in the collision picture to the state gate_closed names.
void set_shooter_gate(engine::Engine& e);

// The main loop's additions to its counters: the gate closes once ball 0 has left the lane, and
// every fifth frame is a glow step.
void gate_and_glow(engine::Engine& e);

}  // namespace table7
