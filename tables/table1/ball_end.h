// table1's parts of the engine's ball flow: the timed modes' captions and end, the end-of-ball
// bonus lines and mode totals, the per-ball reset, the extra-ball lamp, and the release of a
// locked ball in the serve sequence.
#pragma once

#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/flow_table.h"

namespace table1 {

std::span<const char* const> mode_names();  // by mode number; entry 0 is 24 blanks
std::span<const engine::BonusLine> bonus_lines();
std::span<const engine::ModeTotal> mode_totals();
uint8_t bonus_multiplier(engine::Engine& e);

void on_mode_end(engine::Engine& e);
void reset_per_ball(engine::Engine& e);
void shoot_again_used(engine::Engine& e);
// At serve countdown 3 with a ball in the lock: the locked ball comes back into play in place
// of the one served (not on a tilted ball: the lock then stays for the next ball).
void release_locked_ball(engine::Engine& e);

}  // namespace table1
