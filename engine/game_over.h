// The end of the game: the last player saved and the shutdown, whose fade shows the game-over
// screen.
#pragma once

#include "engine/context.h"

namespace engine {

// Saves the last player, clears the status area, runs the table's step before the game over,
// and shuts down with the table's fade colour count.
[[noreturn]] void game_over(Engine& e);
// During the fade-out at game over: "GAME OVER", then every player's score.
void show_game_over(Engine& e);

}  // namespace engine
