// Inlanes and the god symbols they light, targets, outlane kickbacks and the one-way gate.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/state.h"

namespace table3 {

void on_inlane(engine::Engine& e, uint8_t colour);
void on_inlane_guard(engine::Engine& e, uint8_t colour);
void on_target_bank(engine::Engine& e, uint8_t colour);
void on_outlane(engine::Engine& e, uint8_t colour);
void on_gate_left(engine::Engine& e, uint8_t colour);
// The next god symbol blinks, unless one still waits at the symbol hole or four are counted.
void light_symbol(engine::Engine& e);

}  // namespace table3
