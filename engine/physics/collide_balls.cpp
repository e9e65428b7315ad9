#include "engine/physics/bounce.h"
#include "engine/physics/int16_math.h"
#include "engine/physics/probe_points.h"

namespace engine {

namespace {

// U's probes that fall on a pixel of one of L's probes; a pixel met twice is listed twice.
// Only two balls on the same spot could find more than the list holds: the rest is dropped.
void find_shared_probes(SubstepState& sub, int32_t r) {
  for (int j = 0; j < kProbeCount; ++j)
    for (int i = kProbeCount - 1; i >= 0; --i)
      if (r + probe_offsets[i] == probe_offsets[j] && sub.hit_count < kProbeCount)
        sub.hit_list[sub.hit_count++] = static_cast<uint8_t>(i + 1);
}

}  // namespace

void collide_balls(PhysicsState& state, const PhysicsTable& table, int slot_a, int slot_b) {
  SubstepState& sub = state.substep;
  BallState& balls = state.balls;
  sub.first_round = 0;
  sub.flipper_hit = 0;
  sub.hit_count = 0;
  const int upper = balls.ball_y[slot_a] < balls.ball_y[slot_b] ? slot_a : slot_b;
  const int lower = upper == slot_a ? slot_b : slot_a;
  find_shared_probes(sub, kPictureWidth * (balls.ball_y[upper] - balls.ball_y[lower]) +
                              (balls.ball_x[upper] - balls.ball_x[lower]));
  if (sub.hit_count == 0) return;

  const Restitution restitution{table.collide_restitution, table.collide_restitution};
  const int16_t vx_u = balls.ball_vx[upper], vy_u = balls.ball_vy[upper];
  const int16_t vx_l = balls.ball_vx[lower], vy_l = balls.ball_vy[lower];

  run_bounce(state, table, upper, restitution);
  const int16_t a_u = sub.reflect_dx, b_u = sub.reflect_dy;
  sub.hit_list[0] = sub.bounce_normal_opposite;
  sub.hit_count = 1;
  run_bounce(state, table, lower, restitution);
  const int16_t a_l = sub.reflect_dx, b_l = sub.reflect_dy;

  // Each ball takes the difference of the two reflections: momentum is exchanged, not made.
  const int16_t dx = wrap16(a_u - a_l);
  const int16_t dy = wrap16(b_u - b_l);
  balls.ball_vx[upper] = wrap16(vx_u + dx);
  balls.ball_vy[upper] = wrap16(vy_u + dy);
  balls.ball_vx[lower] = wrap16(vx_l - dx);
  balls.ball_vy[lower] = wrap16(vy_l - dy);
}

}  // namespace engine
