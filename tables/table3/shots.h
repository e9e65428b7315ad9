// What the handlers share: awards, holding and placing the current ball, timed modes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"
#include "engine/state.h"

namespace table3 {

// Adds an award to the player's score and shows the score (main loop only).
void award(engine::Engine& e, uint32_t amount);
// The current ball stands still where it is, and the handler runs again next frame.
void hold_ball(engine::GameState& g, int lamp);
// The current ball leaves a hole (or is locked) at a point.
void place_ball(engine::GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy);
// A timed mode for the player's timer setting, which goes back to 20.
void start_mode(engine::GameState& g, uint16_t mode);
void end_mode(engine::GameState& g);
// The ten characters of a number with leading blanks (held in the engine's number_text).
std::string_view ten_digits(engine::GameState& g, uint32_t value);

constexpr uint8_t kHoleSound = 11;
constexpr uint8_t kHoldCooldown = 1;
constexpr uint8_t kLeaveCooldown = 15;

}  // namespace table3
