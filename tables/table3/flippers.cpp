/*
 * Table-specific flipper movement and ball bounce for a layout whose upper flipper follows the
 * right flipper's position. move_flippers steps both lower flippers through the engine. Whenever
 * the right flipper moves, it also erases the upper flipper's shape at the old position and draws
 * it at the new one in the collision picture, offset by kUpperShapeShift. bounce_ball intercepts
 * flipper hits above kTopKickFromY, pushes the ball out and, on a first-round hit, kicks it with a
 * velocity taken from the right flipper's position. All other hits go to the engine's bounce.
 */
#include "tables/table3/flippers.h"

#include <algorithm>
#include <array>

#include "engine/physics/bounce.h"
#include "engine/physics/flippers.h"
#include "engine/physics/int16_math.h"
#include "engine/physics/picture.h"

namespace table3 {
namespace {

using engine::kRightFlipper;
using engine::PhysicsState;

constexpr int32_t kUpperShapeShift = 318;
constexpr int16_t kLowerFlipperFromY = 300;
constexpr int16_t kTopKickFromY = 310;
constexpr int kFlipperTopFirst = 32;
constexpr int kFlipperTopLast = 40;
// Both tables are indexed by the right flipper's position 0-9. Later positions kick harder to the
// left and less upward: position 0 subtracts 240 from vx and 276 from vy, while position 9
// subtracts 400 and 168.
constexpr std::array<int16_t, 10> kUpperKickX{240, 240, 320, 320, 320, 368, 368, 368, 400, 400};
constexpr std::array<int16_t, 10> kUpperKickY{276, 276, 264, 264, 264, 216, 216, 216, 168, 168};

engine::PixelList upper_shape(UpperShapes upper, int16_t position) {
  // A position outside the span gives an empty list, so nothing is drawn or erased for it.
  if (position < 0 || size_t(position) >= upper.size()) return {};
  return engine::pixel_list(upper[size_t(position)]);
}

// Up and to the left, by the right flipper's position.
void upper_kick(PhysicsState& g, int slot) {
  engine::BallState& b = g.balls;
  const size_t s = size_t(slot);
  // Clamping keeps the index inside both 10-entry tables whatever the flipper position holds.
  const int p = std::clamp<int>(g.flippers.flipper_position[kRightFlipper], 0, 9);
  // A downward velocity is dropped before the kick so a falling ball does not weaken it. The ball
  // is also nudged one pixel in y and x.
  if (b.ball_vy[s] > 0) b.ball_vy[s] = 0;
  b.ball_y[s] = engine::wrap16(b.ball_y[s] + 1);
  b.ball_x[s] = engine::wrap16(b.ball_x[s] - 1);
  b.ball_vx[s] = engine::wrap16(b.ball_vx[s] - kUpperKickX[size_t(p)]);
  b.ball_vy[s] = engine::wrap16(b.ball_vy[s] - kUpperKickY[size_t(p)]);
}

}  // namespace

void move_flippers(PhysicsState& g, const engine::PhysicsTable& table, UpperShapes upper) {
  if (engine::step_flipper(g, engine::kLeftFlipper))
    engine::rewrite_flipper_shape(g, table, engine::kLeftFlipper);
  if (engine::step_flipper(g, kRightFlipper)) {
    const int16_t old = g.flippers.flipper_old_position[kRightFlipper];
    engine::rewrite_flipper_shape(g, table, kRightFlipper);
    // The old shape is erased before the new one is drawn, so overlapping pixels end up in the
    // flipper colour.
    engine::write_flipper_shape(g.picture, upper_shape(upper, old), kUpperShapeShift,
                                engine::kFlipperEraseColour);
    engine::write_flipper_shape(g.picture,
                                upper_shape(upper, g.flippers.flipper_position[kRightFlipper]),
                                kUpperShapeShift, engine::kFlipperColour);
  }
  engine::hold_flippers_if_tilted(g);
}

void bounce_ball(PhysicsState& g, const engine::PhysicsTable& table, int slot,
                 engine::Restitution restitution) {
  engine::SubstepState& sub = g.substep;
  const int16_t y = g.balls.ball_y[size_t(slot)];
  // The engine bounce handles any substep without a hit or without a flipper hit, and any ball at
  // or below y 310.
  if (sub.hit_count == 0 || sub.flipper_hit == 0 || y >= kTopKickFromY) {
    engine::bounce_ball(g, table, slot, restitution);
    return;
  }
  const int entry = engine::choose_bounce_normal(sub);
  // Between y 300 and 309, only bounce normals 32 to 40 get the kick; the ball is then moved up
  // one pixel instead of being pushed out.
  if (y >= kLowerFlipperFromY) {
    // A lower flipper's top hit just above the kick rows, or its face.
    if (entry < kFlipperTopFirst || entry > kFlipperTopLast) {
      engine::bounce_ball(g, table, slot, restitution);
      return;
    }
    g.balls.ball_y[size_t(slot)] = engine::wrap16(y - 1);
  } else {
    engine::push_out(g.balls, slot, entry);
  }
  if (sub.first_round == 0) upper_kick(g, slot);
}

}  // namespace table3
