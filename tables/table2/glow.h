// The palette animation (two red pulses and the glow ring) and the shooter-lane gate.
#pragma once

#include <array>
#include <cstdint>

#include "engine/context.h"
#include "tables/table2/player_state.h"

namespace table2 {

constexpr uint8_t kPulseColourA = 0x28;
constexpr uint8_t kPulseColourB = 0x29;
constexpr uint8_t kRingFirstColour = 0xB0;
constexpr uint8_t kGateWall = 0xEC;
constexpr uint8_t kGateOpen = 1;

struct GatePixel {
  int16_t x, y;
};
// The gate line from (294, 304) to (313, 291).
extern const std::array<GatePixel, 26> kGatePixels;

void animate_table_palette(engine::Engine& e);
// Writes the gate into the collision picture as gate_closed says.
void set_shooter_gate(engine::Engine& e);

}  // namespace table2
