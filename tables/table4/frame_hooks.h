// table4's additions to the engine's frame: the start, its counters, the plunger's launch
// sound, the lane change and the gate's hold on every trigger.
#pragma once

#include "engine/context.h"

namespace table4 {

// The start message fades sooner; the captive ball is put in its cage.
void after_start_message(engine::Engine& e);
// Step 2: the shot re-arm timers, the pair window, the timer shot's window, the gate cooldown.
void count_rules(engine::Engine& e);
// The launch plays effect 11 once at a raised rate.
void on_plunger_release(engine::Engine& e);
bool gate_holds_triggers(const engine::Engine& e);

}  // namespace table4
