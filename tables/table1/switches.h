// table1's everyday switches, entered through its jump table with the colour under the ball:
// the bank of seven targets, the dragon-gold target, the two kickbacks and the ramp.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table1 {

void on_target_bank(engine::Engine& e, uint8_t colour);  // 243-249: targets 1 to 7
void on_dragon_gold_target(engine::Engine& e, uint8_t colour);
void fire_left_kickback(engine::Engine& e, uint8_t colour);
void arm_left_kickback(engine::Engine& e, uint8_t colour);
void fire_right_kickback(engine::Engine& e, uint8_t colour);
void arm_right_kickback(engine::Engine& e, uint8_t colour);
void on_ramp_enter(engine::Engine& e, uint8_t colour);
void on_ramp_exit(engine::Engine& e, uint8_t colour);

// Both kickbacks armed (also the crystal ladder's award).
void arm_kickbacks(engine::Engine& e);

}  // namespace table1
