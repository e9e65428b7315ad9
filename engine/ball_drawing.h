// Each drawn ball: artwork colours of the picture hide parts of it, trigger colours under it run
// the table's rule handlers, and it is drawn unless a handler moved it.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// Works on CurrentBall (cur_x, cur_y, current_ball_level); the ball's background is saved.
void draw_ball_with_overlay(Engine& e);
// Gates a trigger colour (tilt, ramp level) and runs its handler from the table's event table.
void dispatch_playfield_event(Engine& e, uint8_t colour);

}  // namespace engine
