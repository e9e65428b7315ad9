// table2's additions to the engine's main loop: the palette animation and the gate among the
// counters, its three timers, the hit-lamp flash that counts up to the right bumper's lamp, and
// the skill window opened at each plunger release.
#pragma once

#include "engine/context.h"

namespace table2 {

// Step 2, after the trigger cooldown.
void palette_and_gate(engine::Engine& e);
// Step 2, last.
void count_timers(engine::Engine& e);
// Step 7.
void flash_hit_lamp(engine::Engine& e);
void open_skill_window(engine::Engine& e);

}  // namespace table2
