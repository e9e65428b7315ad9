// The words table7's rule handlers are written in: awards shown on the panel, messages at the
// top of the view, sounds, and the ghost bonus count.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"
#include "engine/messages.h"
#include "engine/score_display.h"
#include "engine/state.h"

namespace table7 {

// Adds to the score and shows it.
using engine::award;
using engine::show_score;
// The text centred on row 1 of the view window.
void say(engine::Engine& e, std::string_view text, uint8_t style,
         uint8_t font = engine::kFontMedium);
inline void sound(engine::GameState& g, int16_t effect) { g.sound_request = effect; }

// The ghost bonus count lives in bonus_total's low 16 bits during a ball.
inline uint16_t ghost_bonus_count(const engine::GameState& g) { return uint16_t(g.bonus_total); }
// One more: lamps 59-66 show counts 1-8.
void count_ghost_bonus(engine::GameState& g);

}  // namespace table7
