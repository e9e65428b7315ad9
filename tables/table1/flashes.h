// table1's palette flashes: the lightning bolts and captions painted in the palette's flash
// entries, and the background (void), lit for single frames at start-up, in the attract scroll
// and by the slingshots.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "table1_data.h"

namespace table1 {

constexpr uint8_t kFlashEntryA = table1_data::colour_flash_a;
constexpr uint8_t kFlashEntryB = table1_data::colour_flash_b;
constexpr uint8_t kFlashEntryBackground = table1_data::colour_void;
constexpr uint8_t kFlashBright = 63;
constexpr uint8_t kFlashDim = 8;
constexpr uint8_t kBackgroundDim = 1;

// Each flips its state and sets its entry bright (state 1) or dim (state 0).
void toggle_flash_a(engine::Engine& e);
void toggle_flash_b(engine::Engine& e);
void toggle_flash_background(engine::Engine& e);

// Start-up: each toggle once, so the flash colours stand dim.
void flashes_at_start_up(engine::Engine& e);
// Each attract frame: single bright frames at fixed counts.
void attract_flashes(engine::Engine& e);
// Main loop, step 2: the slingshot lightning; then the top-kicker timer.
void slingshot_lightning(engine::Engine& e);
void count_top_kicker_timer(engine::Engine& e);

}  // namespace table1
