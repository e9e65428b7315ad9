// The two ramps with the quest they carry, the jackpots, the release of the locked balls and
// the end of a timed mode.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table3 {

void on_ramp_enter(engine::Engine& e, uint8_t colour);
void on_ramp_exit(engine::Engine& e, uint8_t colour);
void on_ramp_guard(engine::Engine& e, uint8_t colour);
void on_ramp_made(engine::Engine& e, uint8_t colour);
// A timed mode's seconds ran out: the hunted monster's lamp blinks again.
void on_mode_end(engine::Engine& e);

}  // namespace table3
