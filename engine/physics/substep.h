// One physics substep: move every ball, probe it against the collision colours, bounce it,
// step the flippers, let near balls collide. Runs about three times per frame, inside the
// timer interrupt when the timer is hooked; nothing here draws.
#pragma once

#include "engine/physics/physics_table.h"

namespace engine {

// Probe passes per ball and substep: a ball wedged so that its push-outs alternate stops
// being probed for the rest of the substep and is tried again in the next one.
constexpr int kMaxProbePasses = 16;

void physics_substep(PhysicsState& state, const PhysicsTable& table);

}  // namespace engine
