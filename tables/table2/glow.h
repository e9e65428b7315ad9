// The palette animation (two red pulses and the glow ring) and the shooter-lane gate.
#pragma once

#include <array>
#include <cstdint>

#include "engine/context.h"
#include "table2_data.h"
#include "tables/table2/player_state.h"

namespace table2 {

constexpr uint8_t kPulseColourA = table2_data::colour_pulse_a;
constexpr uint8_t kPulseColourB = table2_data::colour_pulse_b;
constexpr uint8_t kRingFirstColour = table2_data::colour_ring;
constexpr uint8_t kGateWall = table2_data::colour_gate_wall;
constexpr uint8_t kGateOpen = 1;

struct GatePixel {
  int16_t x, y;
};
// The gate line from (294, 304) to (313, 291).
extern const std::array<GatePixel, 26> kGatePixels;

void animate_table_palette(Engine& e);
// Writes the gate into the collision picture as gate_closed says.
void set_shooter_gate(Engine& e);

}  // namespace table2
