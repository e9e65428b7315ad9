// The upper-right flipper: it stands at the right flipper's position, so its collision shape
// follows the right flipper's and a ball it hits is kicked up and to the left.
#pragma once

#include <cstdint>
#include <span>

#include "engine/physics/physics_table.h"

namespace table3 {

using UpperShapes = std::span<const uint16_t* const>;  // counted PixelLists, positions 0-9

void move_flippers(engine::PhysicsState& g, const engine::PhysicsTable& table, UpperShapes upper);
void bounce_ball(engine::PhysicsState& g, const engine::PhysicsTable& table, int slot,
                 engine::Restitution restitution);

}  // namespace table3
