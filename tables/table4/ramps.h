// table4's ramps: their values, the ramp counter of the ball, and the combos that the common
// tail pays after every dispatch (double ramps, ramp-ramp-scoop, the extra ball).
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table4 {

// Effects replayed by the falling-rate slides.
constexpr uint8_t kRampSlideEffect = 11;
constexpr uint8_t kScoopSlideEffect = 8;
constexpr uint16_t kSlideRate = 11000;

// A falling-rate slide of `effect` from `rate`.
void start_slide(engine::Engine& e, uint16_t rate, uint8_t effect);
// One more ramp or scoop shot of the ball, with its ramp counter lamp up to the sixteenth.
void count_ramp_shot(engine::Engine& e);
// Combo bits of the three shots.
constexpr uint8_t kRightRampBit = 1, kLeftRampBit = 2, kScoopBit = 4;

void on_ramp_a(engine::Engine& e, uint8_t colour);
void on_ramp_b(engine::Engine& e, uint8_t colour);
void event_common_tail(engine::Engine& e);

}  // namespace table4
