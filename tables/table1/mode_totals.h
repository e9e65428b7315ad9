// The FIREBALL and LIGHTNING totals: every kicker hit and every handler that ends through
// event_common_tail adds to the running mode's total, which the panel then shows.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/score_display.h"
#include "engine/state.h"
#include "tables/table1/player_state.h"

namespace table1 {

constexpr uint16_t kModeCharm = 1;
constexpr uint16_t kModeFireball = 2;
constexpr uint16_t kModeLightning = 3;
constexpr uint16_t kModeWarriorJackpot = 4;

// Adds the running mode's step to its total; the total added to, or null when neither runs.
uint32_t* add_to_running_total(const GameState& g, Table1Rules& r);

// The ending shared by table1's handlers: the running mode's total grows and is shown.
void event_common_tail(Engine& e);

using engine::award;
using engine::show_score;

// From inside the timer interrupt: the panel is drawn by the main loop. The last request of a
// frame wins: the score, or a total with its value.
void request_score_redraw(GameState& g, Table1Rules& r);
void request_total_redraw(GameState& g, Table1Rules& r, uint32_t total);
// The main loop's side (step 7, before the engine's own score redraw).
void draw_requested_total(Engine& e);

}  // namespace table1
