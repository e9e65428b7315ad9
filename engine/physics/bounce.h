// The answer to a probe pass with hits, and ball-to-ball collision. bounce_ball is built from
// the steps below so that a table bringing its own bounce can reuse them.
#pragma once

#include "engine/physics/physics_table.h"

namespace engine {

// The table's own bounce when it has one, else bounce_ball.
// The divisors are P0 and P1 for a wall, collide_balls' own for a ball.
void run_bounce(PhysicsState& state, const PhysicsTable& table, int slot, Restitution restitution);

void bounce_ball(PhysicsState& state, const PhysicsTable& table, int slot, Restitution restitution);
void collide_balls(PhysicsState& state, const PhysicsTable& table, int slot_a, int slot_b);

// Steps of bounce_ball.
// Normal number n (1-48) from the hit list; sets bounce_normal and bounce_normal_opposite and
// returns the direction entry n - 1. The hit list must not be empty.
int choose_bounce_normal(SubstepState& substep);
void push_out(BallState& balls, int slot, int entry);
// Kick of a ball lying on the top of a rising flipper (side 0 left, 1 right), with factors
// for the x and y kick tables.
void flipper_top_kick(PhysicsState& state, int slot, int side, int16_t factor_x, int16_t factor_y);
// Kick of a ball touching a rising flipper elsewhere, along entry 31 or 41.
void flipper_face_kick(PhysicsState& state, int slot, int entry, int16_t factor_x,
                       int16_t factor_y);
// A wall's restitution divisors: P0 and P1.
Restitution param_restitution(const PhysicsState& state);
// The engine's flipper kick factors: P3, P4, P5 and P6.
FlipperKickFactors param_kick_factors(const PhysicsState& state);
// First-pass wall answer: the bumper kick, or the damped reflection and the nudge impulse.
void wall_kick_or_reflect(PhysicsState& state, const PhysicsTable& table, int slot, int entry,
                          Restitution restitution);

}  // namespace engine
