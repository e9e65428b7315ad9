/*
 * Advances the balls by one substep. Each active slot below slots_moved (at most five) is moved,
 * then probed and bounced for up to kMaxProbePasses passes. After that the flippers step, and the
 * slot pairs 0-1, 0-2 and 1-2 are tested for collisions. The passes share SubstepState: probe_pass
 * fills the hit list and flipper_hit for run_bounce, and first_round is cleared once per substep
 * and set after each bounce. bumper_kick and flipper_hit are cleared before each ball and after
 * each bounce.
 */
#include "engine/physics/substep.h"

#include "engine/physics/bounce.h"
#include "engine/physics/flippers.h"
#include "engine/physics/int16_math.h"
#include "engine/physics/probe_points.h"

namespace engine {

namespace {

constexpr int kVerticalStepCap = 4;
constexpr int32_t kAccumulatorClamp = 2000;
constexpr uint16_t kLowestProbedRow = 384;
constexpr int16_t kLeftFlipperMaxX = 140;  // a flipper-colour hit at x <= 140 is the left one

// Moves one axis by its accumulated velocity, at most `cap` whole pixels; returns true when the
// accumulator was negative (a move towards 0).
bool move_axis(int16_t& position, int16_t& accumulator, int16_t velocity, int cap) {
  // The sum wraps to 16 bits, and |acc| / 128 truncates: 400 and -400 both move 3 pixels and leave
  // 16 and -16.
  int32_t acc = wrap16(accumulator + velocity);
  const bool negative = acc < 0;
  int32_t step = (negative ? -acc : acc) / 128;
  // With cap 4, an acc of 5000 moves 4 pixels, is held at 2000 and keeps 2000 - 512 = 1488.
  if (step > cap) {
    step = cap;
    // Unspent motion beyond the clamp is lost; the rest carries over to later substeps.
    if (acc > kAccumulatorClamp) acc = kAccumulatorClamp;
    if (acc < -kAccumulatorClamp) acc = -kAccumulatorClamp;
  }
  if (negative) step = -step;
  position = wrap16(position + step);
  accumulator = wrap16(acc - 128 * step);
  return negative;
}

void move_ball(BallState& balls, const PhysicsTable& table, int slot) {
  int16_t& x = balls.ball_x[slot];
  int16_t& y = balls.ball_y[slot];
  move_axis(x, balls.ball_x_acc[slot], balls.ball_vx[slot], table.x_step_cap);
  if (x < 1) x = table.x_below_one_becomes;
  // Only an upward move can trip the top guard; it puts the ball on row 3 and stops its vertical
  // motion.
  if (move_axis(y, balls.ball_y_acc[slot], balls.ball_vy[slot], kVerticalStepCap) && y < 1) {
    y = 3;
    balls.ball_vy[slot] = 0;
  }
}

uint8_t kicker_gate(const PhysicsState& state, const PhysicsTable& table) {
  return table.kicker_gate == KickerGate::kKickerCooldown ? state.substep.kicker_cooldown
                                                          : state.trigger_cooldown;
}

// Each pass resets hit_count and notes at most one hit per probe, so the 48-entry list cannot
// overflow.
void note_hit(SubstepState& sub, int probe) {
  sub.hit_list[sub.hit_count++] = static_cast<uint8_t>(probe);
}

// Tests the 48 probes of one ball and fills the hit list; calls the kicker hook on the way.
void probe_pass(PhysicsState& state, const PhysicsTable& table, int slot) {
  SubstepState& sub = state.substep;
  const BallState& balls = state.balls;
  const bool table_level = balls.ball_level[slot] == 0;
  const ColourRange walls = table_level ? table.table_walls : table.ramp_walls;
  // This is 32-bit because row 399 alone is 127680, beyond 16 bits.
  const int32_t base = int32_t{balls.ball_y[slot]} * kPictureWidth + balls.ball_x[slot];
  sub.hit_count = 0;
  // Probes run from 48 down to 1, so the hit list is in descending probe order.
  for (int n = kProbeCount; n >= 1; --n) {
    const int32_t offset = base + probe_offsets[n - 1];
    const uint8_t colour = picture_colour(state.picture, offset);
    // A kicker pixel always counts as a hit; the hook runs only while the gate byte is 0.
    if (table_level && table.kickers.contains(colour)) {
      if (kicker_gate(state, table) == 0 && table.on_kicker_hit)
        table.on_kicker_hit(state, static_cast<uint32_t>(offset), n, slot);
      note_hit(sub, n);
    } else if (walls.contains(colour)) {
      // The side is judged by the ball's x, and a flipper counts only while its moving flag is
      // set.
      if (colour == kFlipperColour) {
        const bool right = balls.ball_x[slot] > kLeftFlipperMaxX;
        if (right && state.flippers.flipper_moving[kRightFlipper]) sub.flipper_hit = 2;
        if (!right && state.flippers.flipper_moving[kLeftFlipper]) sub.flipper_hit = 1;
      }
      note_hit(sub, n);
    }
  }
}

void post_wall_sound(PhysicsState& state, const PhysicsTable& table, int slot) {
  // Posts only for a hit of exactly nine probes while the ball rises faster than 500, and only if
  // no sound is waiting.
  if (table.wall_sound >= 0 && state.substep.hit_count == 9 && state.balls.ball_vy[slot] < -500 &&
      state.sound_request == kNoSound)
    state.sound_request = table.wall_sound;
}

void probe_and_bounce(PhysicsState& state, const PhysicsTable& table, int slot) {
  SubstepState& sub = state.substep;
  for (int pass = 0; pass < kMaxProbePasses; ++pass) {
    if (static_cast<uint16_t>(state.balls.ball_y[slot]) >= kLowestProbedRow) return;
    probe_pass(state, table, slot);
    if (sub.hit_count == 0) return;
    post_wall_sound(state, table, slot);
    run_bounce(state, table, slot, param_restitution(state));
    // Cleared after each bounce, so any kick or flipper hit must be found again by the next pass.
    sub.first_round = 1;
    state.bumper_kick = 0;
    sub.flipper_hit = 0;
  }
}

bool near_each_other(const BallState& balls, int a, int b) {
  const int32_t dx = balls.ball_x[b] - balls.ball_x[a];
  const int32_t dy = balls.ball_y[b] - balls.ball_y[a];
  return balls.ball_active[a] != 0 && balls.ball_active[b] != 0 && dx >= -kBallWidth &&
         dx <= kBallWidth && dy >= -kBallHeight && dy <= kBallHeight &&
         balls.ball_level[a] == balls.ball_level[b];
}

}  // namespace

void physics_substep(PhysicsState& state, const PhysicsTable& table) {
  state.substep.first_round = 0;
  const int slots = table.slots_moved < kBallSlots ? table.slots_moved : kBallSlots;
  for (int slot = 0; slot < slots; ++slot) {
    if (state.balls.ball_active[slot] == 0) continue;
    state.substep.flipper_hit = 0;
    state.bumper_kick = 0;
    move_ball(state.balls, table, slot);
    probe_and_bounce(state, table, slot);
  }
  run_move_flippers(state, table);
  constexpr int kPairs[][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& pair : kPairs) {
    if (!near_each_other(state.balls, pair[0], pair[1])) continue;
    // Posted for each near pair, over any waiting sound, even when collide_balls finds no shared
    // probe.
    if (table.ball_pair_sound >= 0) state.sound_request = table.ball_pair_sound;
    collide_balls(state, table, pair[0], pair[1]);
  }
}

}  // namespace engine
