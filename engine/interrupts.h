// The table program's two interrupt handlers. The timer handler spreads the physics substeps
// over each frame, keeps frame waits in step with the vertical retrace, steps the PC speaker
// and passes every third ready tick on to the previous handler; the keyboard handler turns
// scan codes into key-held flags and keeps the last scan code for the command keys.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

struct GameState;

// PIT channel 0 in mode 2 with the given divisor.
void set_timer_divisor(Engine& e, uint16_t divisor);

// One physics substep, with the CPU time it took on the original machines.
void run_physics_substep(Engine& e);

void timer_isr(Engine& e);
void keyboard_isr(Engine& e);
// The held flags and the last scan code after one byte from the keyboard.
void apply_scan_code(GameState& g, uint8_t code);

// Start-up: the keyboard handler always, the timer handler unless in no-timer mode; the old
// vectors are kept for removal.
void install_interrupt_handlers(Engine& e);
// Every exit path: INT 9 back; unless in no-timer mode the standard timer rate and INT 8 back.
void remove_interrupt_handlers(Engine& e);

}  // namespace engine
