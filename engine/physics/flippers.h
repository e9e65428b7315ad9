// The two flippers: a position 0 (up) .. 9 (rest) each and a collision shape per position,
// stepped once per substep. Drawing them is the main loop's work.
#pragma once

#include "engine/physics/physics_table.h"

namespace engine {

// The table's own flipper step when it has one, else move_flippers.
void run_move_flippers(PhysicsState& state, const PhysicsTable& table);

void move_flippers(PhysicsState& state, const PhysicsTable& table);

// Steps of move_flippers.
// Moves one flipper (side 0 left, 1 right) by its key and the tilt, posting the flipper sound
// when it leaves rest; true when its shape must be rewritten.
bool step_flipper(PhysicsState& state, int side);
// Erases the shape of the old position, writes the shape of the current one and makes it the
// old position.
void rewrite_flipper_shape(PhysicsState& state, const PhysicsTable& table, int side);
// Writes every point of a shape in the picture's lower half, moved by shift.
void write_flipper_shape(uint8_t* picture, PixelList shape, int32_t shift, uint8_t colour);
// While tilted both flippers stay at rest and still.
void hold_flippers_if_tilted(PhysicsState& state);

// Image frame of a position: 0-3 left, 4-7 right.
constexpr int flipper_frame(int side, int16_t position) {
  return (position + 2) / 3 + (side == kRightFlipper ? 4 : 0);
}

}  // namespace engine
