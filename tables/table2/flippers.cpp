/*
 * Steps both lower flippers through the engine each frame. When the right flipper moves, it also
 * redraws the upper flipper's walls in the collision picture: it erases the walls for the old
 * position, then draws them for the new one. The upper flipper has no state of its own. Its
 * position is the right flipper's, and its shapes come from Table2Rules::upper_flipper_shapes,
 * indexed by that position. kick_factors gives fixed factors to balls high on the table and the
 * parameter-derived ones elsewhere.
 */
#include "tables/table2/flippers.h"

#include "engine/physics/bounce.h"
#include "engine/physics/flippers.h"
#include "engine/physics/picture.h"

namespace table2 {
namespace {

constexpr int16_t kUpperFlipperBelowY = 250;
constexpr engine::FlipperKickFactors kUpperKicks{2, 2, 3, 1};

// Each point stands for itself and the pixel to its right: a wall two pixels thick.
void write_upper_shape(uint8_t* picture, const uint16_t* counted, uint8_t colour) {
  // A null shape draws nothing, so a position without a shape leaves the picture untouched.
  if (!counted) return;
  for (const uint16_t offset : engine::pixel_list(counted)) {
    engine::set_picture_colour(picture, offset, colour);
    engine::set_picture_colour(picture, offset + 1, colour);
  }
}

const uint16_t* upper_shape(const Table2Rules& r, int16_t position) {
  // A negative position, or one past the end of the list, returns null instead of indexing outside
  // the span.
  if (position < 0 || size_t(position) >= r.upper_flipper_shapes.size()) return nullptr;
  return r.upper_flipper_shapes[size_t(position)];
}

}  // namespace

void move_flippers(engine::PhysicsState& g, const engine::PhysicsTable& table,
                   const Table2Rules& r) {
  engine::FlipperState& f = g.flippers;
  if (engine::step_flipper(g, engine::kLeftFlipper))
    engine::rewrite_flipper_shape(g, table, engine::kLeftFlipper);
  if (engine::step_flipper(g, engine::kRightFlipper)) {
    // Captured before the rewrite so that the erase uses the position the upper walls were last
    // drawn at.
    const int16_t old_position = f.flipper_old_position[engine::kRightFlipper];
    engine::rewrite_flipper_shape(g, table, engine::kRightFlipper);
    // Erasing comes first, so pixels shared by the old and new shapes end in the flipper colour.
    write_upper_shape(g.picture, upper_shape(r, old_position), engine::kFlipperEraseColour);
    write_upper_shape(g.picture, upper_shape(r, f.flipper_position[engine::kRightFlipper]),
                      engine::kFlipperColour);
  }
  engine::hold_flippers_if_tilted(g);
}

engine::FlipperKickFactors kick_factors(const engine::PhysicsState& g, int slot) {
  // Example: a ball at y 240 gets {2, 2, 3, 1}; a ball at y 251 gets factors from the physics
  // parameters.
  if (g.balls.ball_y[size_t(slot)] <= kUpperFlipperBelowY) return kUpperKicks;
  return engine::param_kick_factors(g);
}

}  // namespace table2
