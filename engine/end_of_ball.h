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

// The steps of end_of_ball, for a table's own end of ball to compose.
// Both pages show the flippers at rest and the bottom of the table; with the frame waits each
// page is shown after a wait_frame.
void show_table_at_rest(Engine& e, bool frame_waits = true);
// The table's bonus lines and mode totals, each shown and waited for, into bonus_total.
void count_bonus_lines(Engine& e);
// The bonus caption (7 x 7 font, effect 1, centred from caption_at) with an amount appended in
// the 7 x 7 font at number_at; positions as message_at gives them.
void show_total_bonus(Engine& e, const char* caption, uint16_t caption_at, uint16_t number_at,
                      uint32_t amount);
// bonus_total added to the score once per multiplier step, with the step's caption; then 0.
void pay_bonus(Engine& e);
void clear_bonus_counts(Engine& e);
// The next player, or the next ball of player 1, or the game over.
void next_turn(Engine& e);
// Saves the last player, clears the status area, runs the table's step before the game over,
// and shuts down with the table's fade colour count (the fade shows the game-over screen).
[[noreturn]] void game_over(Engine& e);
// The closing steps: a frame wait, the status line, a frame wait, score_at_ball_start.
void settle_next_ball(Engine& e);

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
