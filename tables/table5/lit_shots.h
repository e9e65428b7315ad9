// The six lit shots of the lit-shot cycle, and the bonus ladder and pool balls they advance.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table5 {

// Before the sound queue, every frame: every 600 frames the next of the six shots blinks and
// pays, the others go out.
void step_lit_shots(engine::Engine& e);

void on_lit_shot_advance(engine::Engine& e, uint8_t colour);
void on_spot_ball_shot(engine::Engine& e, uint8_t colour);
void on_left_lane(engine::Engine& e, uint8_t colour);
void on_thousand_spot(engine::Engine& e, uint8_t colour);
void on_outlane(engine::Engine& e, uint8_t colour);

// One step up the bonus ladder; the tenth of a ball lights the extra ball.
void advance_bonus(engine::Engine& e, bool with_sound);
// The next pool ball lights.
void spot_pool_ball(engine::Engine& e);

}  // namespace table5
