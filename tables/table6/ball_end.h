// table6's game flow: the first sword lane lit at the game start, the parameter editor in play,
// and its end of ball (no ball save, no bonus, no extra ball; the demo only resets the ball).
#pragma once

#include "engine/context.h"

namespace table6 {

void after_start_message(engine::Engine& e);
// F1 during play.
void key_param_editor(engine::Engine& e);
void end_of_ball(engine::Engine& e);
// Before the game-over fade: both pages show the table at rest.
void before_game_over(engine::Engine& e);

}  // namespace table6
