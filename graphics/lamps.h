// Lamp engine: draws the lamps of a LampTable (byte 0 the scheduler counter, then one state per
// lamp, 0xFF after the last), at most three images per frame, each again into the other page in
// the next frame, and steps the palette lamps' glow.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "graphics/graphics.h"

namespace pc {
class Machine;
}

namespace gfx {

// Sprite lamp states.
constexpr uint8_t kLampOff = 0;
constexpr uint8_t kLampShowA = 1;
constexpr uint8_t kLampShowB = 2;
constexpr uint8_t kLampBlinkA = 3;
constexpr uint8_t kLampBlinkB = 4;
constexpr uint8_t kLampShownA = 5;
constexpr uint8_t kLampShownB = 6;
// Palette lamp states (3 to 99 are glow steps).
constexpr uint8_t kPaletteLampDim = 0xFD;
constexpr uint8_t kPaletteLampBright = 0xFE;
constexpr uint8_t kLampTableEnd = 0xFF;

constexpr int kSchedulerSteps = 51;
// The scheduler's turn order: each of lamps 1 to 50 once per cycle.
constexpr std::array<uint8_t, 50> kLampOrder = {46, 13, 2,  19, 32, 27, 39, 22, 42, 7,  1,  43, 23,
                                                17, 20, 47, 37, 33, 3,  10, 49, 40, 21, 15, 18, 29,
                                                24, 30, 44, 5,  9,  48, 41, 8,  11, 31, 35, 50, 12,
                                                4,  36, 26, 38, 6,  34, 16, 45, 28, 14, 25};

// Once per frame after the flip and the background restore, with the live LampTable. Scanning
// stops at the 0xFF end or at the end of the span.
void update_lamps(pc::Machine& m, Graphics& g, std::span<uint8_t> lamp_table);

// Draws the images queued by the last update_lamps into the drawn page and empties the queue.
void redraw_queued_lamps(pc::Machine& m, Graphics& g);

// One step of palette lamp n in the given state; returns the new state.
uint8_t pulse_palette_lamp(pc::Machine& m, const Graphics& g, int n, uint8_t state);

}  // namespace gfx
