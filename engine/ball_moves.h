// A rule handler moving the current ball: the ball's step takes the new place and speed
// instead of its own.
#pragma once

#include <cstdint>

#include "engine/state.h"

namespace engine {

void place_ball(GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy);
void set_ball_speed(GameState& g, int16_t vx, int16_t vy);
inline void stop_ball(GameState& g) { set_ball_speed(g, 0, 0); }

// The way a one-way gate lets a ball through.
enum class GatePasses : int8_t { kLeftwards = -1, kRightwards = 1 };
// A ball meeting the gate against its way turns back, extra_speed faster and step pixels on.
void one_way_gate(GameState& g, GatePasses passes, int16_t extra_speed, int16_t step);

}  // namespace engine
