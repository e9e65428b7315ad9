// Palette-flipper mode: the DAC colour that show_flippers gives each pair of a frame's list.
#pragma once

#include "engine/physics/physics_table.h"

namespace engine {

Rgb flipper_dac_colour(const DacPalette& dac_palette, const FlipperPalette& palette, uint8_t level);

}  // namespace engine
