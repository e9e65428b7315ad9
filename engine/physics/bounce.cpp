/*
 * Answers a probe pass that has hits. choose_bounce_normal turns the hit probe numbers into one of
 * 48 normal directions. bounce_ball then kicks a ball lying on a flipper, or pushes the ball out
 * along that direction and, in round 0 only, applies the bumper kick or a damped reflection with
 * the nudge. The arithmetic goes through 16-bit wrapping, clamping and dividing helpers. A table
 * may replace the whole bounce or only the flipper kick factors.
 */
#include "engine/physics/bounce.h"

#include <algorithm>

#include "engine/physics/bounce_tables.h"
#include "engine/physics/int16_math.h"

namespace engine {

namespace {

constexpr int kFlipperTopFirst = 32;  // entries of a ball lying on the flipper's top
constexpr int kFlipperTopLast = 40;

int16_t signed16(uint16_t param) { return static_cast<int16_t>(param); }

// Folds only one turn, so 50 becomes 2; inputs must stay at or below twice kProbeCount.
int wrap_probe(int n) { return n > kProbeCount ? n - kProbeCount : n; }

void nudge_impulse(PhysicsState& state, const PhysicsTable& table, int slot, int n) {
  // A nudge needs a cooldown of at least 2 and normal number 4 to 42, and never applies to the
  // table's exempt slot.
  if (state.nudge_cooldown < 2 || n < 4 || n > 42 || slot == table.nudge_exempt_slot) return;
  int16_t& vx = state.balls.ball_vx[slot];
  int16_t& vy = state.balls.ball_vy[slot];
  // A cooldown of 3 takes 24 from vy.
  vy = wrap16(vy - 8 * state.nudge_cooldown);
  const bool flipper_keys = table.nudge_with_flipper_keys;
  // Left is checked first, so holding both sides pushes left. With nudge_with_flipper_keys, the
  // flipper keys count as nudge keys.
  if (state.key_nudge_left || (flipper_keys && state.key_left_flipper))
    vx = wrap16(vx + table.nudge_sideways);
  else if (state.key_nudge_right || (flipper_keys && state.key_right_flipper))
    vx = wrap16(vx - table.nudge_sideways);
}

}  // namespace

int choose_bounce_normal(SubstepState& substep) {
  const auto hits =
      std::span(substep.hit_list).first(std::min<int>(substep.hit_count, kProbeCount));
  const auto [lowest, highest] = std::minmax_element(hits.begin(), hits.end());
  const int m = *lowest;
  const int span = *highest - m;
  int n;
  // When the hits reach both probe 1 and probe 48, the result is taken from the list's first and
  // last entries. For example, first 3 and last 47 give 47 + (3 + 48 - 47) / 2 = 49, which wraps
  // to 1.
  if (m == 1 && *highest == kProbeCount) {
    const int first = hits.front();
    const int last = hits.back();
    n = wrap_probe(last + (first + kProbeCount - last) / 2);
  } else if (span > 24) {
    // When the hits spread over more than half a turn, the result is turned half a turn. For
    // example, lowest 2 and highest 40 give 2 + 19 + 24 = 45.
    n = wrap_probe(m + span / 2 + 24);
  } else {
    // For example, hits from 10 to 16 give 13, so entry 12 and opposite 36.
    n = m + span / 2;
  }
  const int entry = n - 1;
  substep.bounce_normal = static_cast<uint8_t>(n);
  substep.bounce_normal_opposite = static_cast<uint8_t>(wrap_probe(entry + 24));
  return entry;
}

void push_out(BallState& balls, int slot, int entry) {
  balls.ball_x[slot] = wrap16(balls.ball_x[slot] + pushout_table[entry].x);
  balls.ball_y[slot] = wrap16(balls.ball_y[slot] + pushout_table[entry].y);
}

void flipper_top_kick(PhysicsState& state, int slot, int side, int16_t factor_x, int16_t factor_y) {
  // The position is clamped into the kick tables' range.
  const int p = std::clamp<int>(state.flippers.flipper_position[side], kFlipperUp, kFlipperRest);
  int16_t& vx = state.balls.ball_vx[slot];
  int16_t& vy = state.balls.ball_vy[slot];
  // A downward speed of 40 or more is cancelled before the kick.
  if (vy >= 40) vy = 0;
  const int16_t kick_x = wrap16(flipper_kick_x[p] * factor_x);
  // The left flipper adds the x kick and the right flipper subtracts it.
  vx = wrap16(side == kLeftFlipper ? vx + kick_x : vx - kick_x);
  vy = wrap16(vy - wrap16(flipper_kick_y[p] * factor_y));
}

void flipper_face_kick(PhysicsState& state, int slot, int entry, int16_t factor_x,
                       int16_t factor_y) {
  // Entries 5 to 31 kick along normal 31, all others along 41.
  const Vec16 normal = inward_normal(entry >= 5 && entry <= 31 ? 31 : 41);
  int16_t& vx = state.balls.ball_vx[slot];
  int16_t& vy = state.balls.ball_vy[slot];
  vx = wrap16(vx + wrap16(normal.x * factor_x));
  if (vy >= 30) vy = 0;
  vy = wrap16(vy + wrap16(normal.y * factor_y));
}

void wall_kick_or_reflect(PhysicsState& state, const PhysicsTable& table, int slot, int entry,
                          Restitution restitution) {
  const Vec16 normal = inward_normal(entry);
  const int32_t nx = normal.x;
  const int32_t ny = normal.y;
  int16_t& vx = state.balls.ball_vx[slot];
  int16_t& vy = state.balls.ball_vy[slot];
  // A nonzero bumper kick adds kick times the normal and skips both the reflection and the nudge.
  if (state.bumper_kick != 0) {
    vx = wrap16(vx + wrap16(state.bumper_kick * nx));
    vy = wrap16(vy + wrap16(state.bumper_kick * ny));
    return;
  }
  // With s = 64 nx / ny, the x change is -t / (64 ny / nx + s) and the y change is -t / (16 nx² /
  // ny² + 64).
  const int16_t s = divide16(64 * nx, ny);
  const int32_t t = s * int32_t{vx} + 64 * int32_t{vy};
  int16_t d = wrap16(divide16(64 * ny, nx) + s);
  // d is forced to 1 so the x division never has a zero divisor.
  if (d == 0) d = 1;
  int16_t a = clamp16(-int32_t{divide16(t, d)});
  // When ny² is 1, q is 32760.
  const int32_t q = ny * ny == 1 ? 32760 : (16 * nx * nx) / (ny * ny) + 64;
  int16_t b = clamp16(-int32_t{divide16(t, q)});

  // A ball on a ramp level adds the ramp parameters to both divisors.
  const bool ramp = state.balls.ball_level[slot] != 0;
  const PhysicsParams& p = state.params;
  const int16_t divisor_x = ramp ? wrap16(signed16(restitution.x) + signed16(p.ramp_restitution_x))
                                 : signed16(restitution.x);
  const int16_t divisor_y = ramp ? wrap16(signed16(restitution.y) + signed16(p.ramp_restitution_y))
                                 : signed16(restitution.y);
  // The 20 / divisor factor damps the change: a divisor of 40 halves it.
  a = divide16(a * 20, divisor_x);
  b = divide16(b * 20, divisor_y);
  state.substep.reflect_dx = a;
  state.substep.reflect_dy = b;
  vx = wrap16(vx + a);
  vy = wrap16(vy + b);
  // The nudge takes the normal number, which is one more than the entry.
  nudge_impulse(state, table, slot, entry + 1);
}

Restitution param_restitution(const PhysicsState& state) {
  return {state.params.restitution_x, state.params.restitution_y};
}

FlipperKickFactors param_kick_factors(const PhysicsState& state) {
  const PhysicsParams& p = state.params;
  return {signed16(p.flipper_top_kick_x), signed16(p.flipper_top_kick_y),
          signed16(p.flipper_face_kick_x), signed16(p.flipper_face_kick_y)};
}

void bounce_ball(PhysicsState& state, const PhysicsTable& table, int slot,
                 Restitution restitution) {
  SubstepState& sub = state.substep;
  // choose_bounce_normal needs a non-empty hit list, so an empty pass does nothing.
  if (sub.hit_count == 0) return;
  const int entry = choose_bounce_normal(sub);
  if (sub.flipper_hit != 0) {
    // Lifted off the flipper in every pass; kicked, not pushed out.
    state.balls.ball_y[slot] = wrap16(state.balls.ball_y[slot] - 1);
    const int side = sub.flipper_hit == 1 ? kLeftFlipper : kRightFlipper;
    const FlipperKickFactors k = table.flipper_kick_factors
                                     ? table.flipper_kick_factors(state, slot)
                                     : param_kick_factors(state);
    if (entry >= kFlipperTopFirst && entry <= kFlipperTopLast) {
      // A ball on the flipper's top is kicked only in round 0; face kicks apply in every round.
      if (sub.first_round == 0) flipper_top_kick(state, slot, side, k.top_x, k.top_y);
    } else {
      flipper_face_kick(state, slot, entry, k.face_x, k.face_y);
    }
    return;
  }
  push_out(state.balls, slot, entry);
  // Rounds after 0 only push out.
  if (sub.first_round != 0) return;
  wall_kick_or_reflect(state, table, slot, entry, restitution);
}

void run_bounce(PhysicsState& state, const PhysicsTable& table, int slot, Restitution restitution) {
  if (table.bounce_ball) table.bounce_ball(state, table, slot, restitution);
  else bounce_ball(state, table, slot, restitution);
}

}  // namespace engine
