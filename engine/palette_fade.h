// Palette fades of start-up and shutdown, one DAC load per frame.
#pragma once

#include "engine/context.h"

namespace engine {

// From black to the table palette in 17 frames.
void fade_palette_in(Engine& e);
// To black in 18 frames; shows the game-over screen after the fifth when the game has ended.
void fade_palette_out(Engine& e);

}  // namespace engine
