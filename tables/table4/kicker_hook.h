// table4's pop bumpers and slingshots, met by the physics substep (so inside the timer
// interrupt when it is hooked): state only, the score redrawn by the main loop.
#pragma once

#include <cstdint>

#include "engine/state.h"

namespace table4 {

void on_kicker_hit(engine::GameState& g, uint8_t colour, int slot);

}  // namespace table4
