// table4's end of ball: "TRY AGAIN" for a ball that scored nothing, the bonus of the ball's
// ramp and scoop shots times the multiplier, paid multiplier times, the extra ball, the next
// player; and the steps before the game-over screen.
#pragma once

#include "engine/context.h"

namespace table4 {

void end_of_ball(engine::Engine& e);
// Both pages show the flippers at rest and the bottom of the table.
void before_game_over(engine::Engine& e);

}  // namespace table4
