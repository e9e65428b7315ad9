// The bumpers and slingshots (the kicker hook) and the satellite hole they feed. The hook runs
// inside the physics substep, inside the timer interrupt when the timer is hooked, so it changes
// state only: its score and message go to the main loop.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/state.h"
#include "tables/table2/player_state.h"

namespace table2 {

// picture_offset: the probe pixel (y x 320 + x) on the kicker colour; slot: the ball.
void on_kicker_hit(GameState& g, Table2Rules& r, uint32_t picture_offset, int slot);
// Step 7, after the flippers: the satellite message the hook asked for.
void show_satellite_message(Engine& e);
// A new hit lamp: the flash still pending goes back to state 1 first.
void replace_hit_lamp(GameState& g, uint8_t lamp);
void on_satellite_hole(Engine& e, uint8_t colour);

}  // namespace table2
