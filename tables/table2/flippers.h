// The upper flipper: its walls follow the right flipper, and a ball on it gets fixed kicks.
#pragma once

#include "engine/physics/physics_table.h"
#include "tables/table2/player_state.h"

namespace table2 {

// The engine's flipper step, with the upper flipper's walls rewritten with the right one's.
void move_flippers(engine::PhysicsState& g, const engine::PhysicsTable& table,
                   const Table2Rules& r);
// Fixed factors where only the upper flipper reaches (y <= 250), else the parameters.
engine::FlipperKickFactors kick_factors(const engine::PhysicsState& g, int slot);

}  // namespace table2
