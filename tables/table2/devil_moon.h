// The devil-moon ladder, the rocket ramp that climbs it, the asteroids and the two timed modes'
// countdown.
#pragma once

#include <cstdint>
#include <span>

#include "engine/context.h"

namespace table2 {

constexpr uint16_t kAsteroidMode = 1;
constexpr uint16_t kRocketRampMode = 2;

void on_devil_moon_hole(engine::Engine& e, uint8_t colour);
void on_rocket_ramp(engine::Engine& e, uint8_t colour);
void on_asteroids(engine::Engine& e, uint8_t colour);
// The engine's countdown; the countdown's own caption does not lengthen the second.
void tick_mode_timer(engine::Engine& e);
// A mode's seconds ran out.
void on_mode_end(engine::Engine& e);
// Every message makes the running second 40 frames longer.
void delay_mode_second(engine::Engine& e);
std::span<const char* const> mode_names();

}  // namespace table2
