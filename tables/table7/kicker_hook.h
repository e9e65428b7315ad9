// The kicker hook: the four pop bumpers above row 200 and the two slingshots below it. It runs
// inside the physics substep (the timer interrupt): it changes state only and asks the main loop
// for the score's redraw.
#pragma once

#include <cstdint>

#include "engine/state.h"

namespace table7 {

void on_kicker_hit(engine::GameState& g, uint32_t picture_offset, int slot);

}  // namespace table7
