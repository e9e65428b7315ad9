// The three holes that hold the ball (Minotaur, sword, symbol), the right loop that prepares
// the symbol hole, the locks and the mystery award.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table3 {

// Colour 0xF4: the Minotaur hole on the left, the right loop on the right.
void on_minotaur_or_loop(engine::Engine& e, uint8_t colour);
void shot_sword_hole(engine::Engine& e, uint8_t colour);
void shot_symbol_hole(engine::Engine& e, uint8_t colour);
// End of ball: a hold cut short by the tilt is over.
void clear_holds(engine::Engine& e);

}  // namespace table3
