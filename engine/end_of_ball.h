// The end of a ball: ball save, bonus count with its multiplier, extra ball, the next player or
// ball, game over; and the status line, the timed-mode countdown and the game-over screen.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// Runs the table's own end of ball when it has one, else end_of_ball.
void run_end_of_ball(Engine& e);
// table1's form; returns except at game over, which ends in the shutdown.
void end_of_ball(Engine& e);

// The panel's status area: ball and player digits and the score ("DEMO" in demo mode).
void draw_status_line(Engine& e);
// Once per frame: the table's own countdown when it has one, else tick_mode_timer.
void run_tick_mode_timer(Engine& e);
void tick_mode_timer(Engine& e);
// Draws a score on the panel unless in demo mode.
void update_score_display(Engine& e, uint32_t score);
// During the fade-out at game over: "GAME OVER", then every player's score.
void show_game_over(Engine& e);

// Writes n (capped at 99) as two characters: the tens digit or a blank, then the units.
void write_two_digits(char* at, unsigned n);

}  // namespace engine
