// The ramp level's entry and exits, the jackpot ramp and the rocket kicker at the foot of the
// rocket ramp.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table2 {

void on_ramp_enter(engine::Engine& e, uint8_t colour);
void on_ramp_exit(engine::Engine& e, uint8_t colour);
void on_jackpot_ramp(engine::Engine& e, uint8_t colour);
void on_rocket_kicker(engine::Engine& e, uint8_t colour);

}  // namespace table2
