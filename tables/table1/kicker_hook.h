// The kicker hook: the three top kickers and the two slingshots. It runs inside the physics
// substep (inside the timer interrupt when the timer is hooked), so it changes state only.
#pragma once

#include <cstdint>

#include "engine/state.h"
#include "tables/table1/player_state.h"

namespace table1 {

// picture_offset: the probe pixel (y x 320 + x) on the kicker colour; slot: the ball.
void on_kicker_hit(GameState& g, Table1Rules& r, uint32_t picture_offset, int slot);

}  // namespace table1
