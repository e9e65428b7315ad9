// The outlane gate beside the shooter lane: closed, the right outlane drains; open, its balls
// are turned into the shooter lane. Written into the collision picture only: lamp 43 shows it.
#pragma once

#include "engine/context.h"

namespace table5 {

// Writes the gate as outlane_gate_open says, and its lamp.
void set_outlane_gate(engine::Engine& e);
// At start-up, every end of ball and a multiball's start.
void close_outlane_gate(engine::Engine& e);

}  // namespace table5
