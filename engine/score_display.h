// Scores and counts as the panel and the messages show them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"

namespace engine {

struct GameState;

// Draws a score on the panel unless in demo mode.
void update_score_display(Engine& e, uint32_t score);
// The player's score drawn again.
void show_score(Engine& e);
// Adds to the player's score and shows it (main loop only: the kicker hook asks for the redraw).
void award(Engine& e, uint32_t points);
// The formatted score in number_text, ready to be appended (it begins with a blank).
std::string_view number_text(GameState& g, uint32_t value);
// Writes n (capped at 99) as two characters: the tens digit or a blank, then the units.
void write_two_digits(char* at, unsigned n);

}  // namespace engine
