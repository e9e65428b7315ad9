// What the handlers share: awards, holding and placing the current ball, timed modes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ball_moves.h"
#include "engine/context.h"
#include "engine/score_display.h"
#include "engine/state.h"

namespace table3 {

using engine::award;
// The current ball stands still where it is, and the handler runs again next frame.
void hold_ball(engine::GameState& g, int lamp);
using engine::place_ball;
// A timed mode for the player's timer setting, which goes back to 20.
void start_mode(engine::GameState& g, uint16_t mode);
void end_mode(engine::GameState& g);
// The ten characters of a number with leading blanks (held in the engine's number_text).
std::string_view ten_digits(engine::GameState& g, uint32_t value);

constexpr uint8_t kHoldCooldown = 1;
constexpr uint8_t kLeaveCooldown = 15;

}  // namespace table3
