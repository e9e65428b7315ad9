// Palette-flipper mode: the DAC colour that show_flippers gives each pair of a frame's list.
#pragma once

#include "engine/physics/physics_table.h"
#include "engine/state.h"

namespace engine {

Rgb flipper_dac_colour(const GameState& state, const FlipperPalette& palette, uint8_t level);

}  // namespace engine
