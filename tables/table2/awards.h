// The words table2's rule handlers are written in: awards with the score redraw, messages
// (each one delays a timed mode's second), messages with a value below them, sounds, moving the
// ball being drawn.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ball_moves.h"
#include "engine/context.h"
#include "engine/messages.h"
#include "engine/score_display.h"

namespace table2 {

using engine::award;
// The text centred on a row of the view window.
void message(engine::Engine& e, std::string_view text, uint8_t font, uint8_t style, int row);
// The running message gets a value below it: a blank and ten characters in the 5 x 5 font at
// row 30.
void append_value(engine::Engine& e, uint32_t value, int x = 80);
void sound(engine::GameState& g, int16_t effect);
using engine::place_ball;

}  // namespace table2
