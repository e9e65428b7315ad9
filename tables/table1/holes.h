// table1's four holes: the crystal-ball hole (crystal ladder), the lock hole (lock ladder with
// the timed modes and the ball lock), the bonepile hole (millions by the ramps made) and the
// jackpot hole (jackpot or sword bonus) with the one-way gate of the same colour. A shot into
// the crystal, lock and jackpot holes makes a combo.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table1 {

void on_crystal_ball_hole(engine::Engine& e, uint8_t colour);
void on_bonepile_hole(engine::Engine& e, uint8_t colour);
void on_lock_hole(engine::Engine& e, uint8_t colour);
void on_jackpot_hole(engine::Engine& e, uint8_t colour);  // and the gate, by cur_x

}  // namespace table1
