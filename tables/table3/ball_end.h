// table3's hooks in the engine's flow: after the start message, the frame counters, a drained
// ball, and its end of ball with the five bonus lines.
#pragma once

#include <span>

#include "engine/flow_table.h"

namespace table3 {

void after_start_message(engine::Engine& e);
void count_mystery(engine::Engine& e);
void on_ball_drained(engine::Engine& e, int slot);
void end_of_ball(engine::Engine& e);
std::span<const engine::BonusLine> bonus_lines();
uint8_t bonus_multiplier(engine::Engine& e);
std::span<const char* const> mode_names();

}  // namespace table3
