// table7's end of ball: the gate reopened, the ball saver, the ghost bonus in one line, the
// extra ball, and the next player or ball; and the wait before the game over.
#pragma once

#include "engine/context.h"

namespace table7 {

void end_of_ball(engine::Engine& e);
// Before the game-over shutdown.
void before_game_over(engine::Engine& e);

}  // namespace table7
