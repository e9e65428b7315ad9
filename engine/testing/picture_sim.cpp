/*
 * Drives one ball in slot 0 over a collision copy of a table's picture, running the engine's
 * physics substep three times a frame after gravity and a trigger scan. The constructor builds
 * that copy and the physics rows once. place or plunge_from then set the ball, and frame or run
 * advance it while trail records each position. The table's dispatch callback reaches back through
 * g, move_to and mark. The free helpers at the end find ball-sized gaps in a picture for drop
 * tests.
 */
#include "engine/testing/picture_sim.h"

#include <algorithm>

#include "engine/physics/flippers.h"
#include "engine/physics/picture.h"
#include "engine/physics/substep.h"

namespace engine::test {
namespace {

// Every method here reads and writes ball slot 0 only.
constexpr int kSlot = 0;
constexpr int kSubstepsPerFrame = 3;
constexpr int kStillFrames = 60;  // a second without moving: stuck
// Gravity is added only while vy is at most this, so vy can end up to one gravity step above it.
constexpr int kMaxFallSpeed = 320;

}  // namespace

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::kFlippers: return "flippers";
    case Outcome::kDrained: return "drained";
    case Outcome::kPlunger: return "plunger";
    case Outcome::kStuck: return "stuck";
    case Outcome::kTimeout: return "timeout";
  }
  // Reached only for a value outside the enumerators, such as one cast from an int.
  return "?";
}

// picture_ copies just the first kPictureSize bytes, so table.picture must hold at least that
// many; table_ is declared first, so the initialisers below read the moved-in copy.
PictureSim::PictureSim(SimTable table)
    : table_(std::move(table)),
      picture_(table_.picture.begin(), table_.picture.begin() + kPictureSize),
      physics_(table_.physics) {
  // Only the collision copy changes; the picture span in table_ keeps the flipper art.
  for (uint8_t& c : picture_)
    if (table_.flipper_art.contains(c)) c = kFlipperEraseColour;
  const std::span<const uint16_t* const> shapes[2] = {table_.left_flipper_shapes,
                                                      table_.right_flipper_shapes};
  // At most ten shapes per side are copied; with fewer, the remaining slots keep what physics_
  // already held.
  for (const int side : {kLeftFlipper, kRightFlipper})
    for (size_t p = 0; p < std::min<size_t>(10, shapes[side].size()); ++p)
      physics_.flipper_shapes[size_t(side)][p] = pixel_list(shapes[side][p]);
  // Of the substep's arguments only the offset reaches the table's kicker, and nothing runs when
  // kicker is empty.
  physics_.on_kicker_hit = [this](PhysicsState&, uint32_t offset, int, int) {
    if (table_.kicker) table_.kicker(*this, offset);
  };
  physics_.move_flippers = table_.move_flippers;
  physics_.bounce_ball = table_.bounce_ball;
  physics_.flipper_kick_factors = table_.flipper_kick_factors;
  // Collisions read picture_, not table_.picture; picture_ is never resized after this, so the
  // pointer stays valid.
  g_.picture = picture_.data();
  g_.params = physics_.default_params;
  // The flippers fall to rest from where the engine starts them, through the table's own step,
  // so that every shape (an upper flipper's too) stands where play writes it.
  for (int step = kFlipperUp; step < kFlipperRest; ++step) run_move_flippers(g_, physics_);
}

void PictureSim::set_motion(int x, int y, int vx, int vy) {
  BallState& b = g_.balls;
  b.ball_x[kSlot] = int16_t(x);
  b.ball_y[kSlot] = int16_t(y);
  b.ball_vx[kSlot] = int16_t(vx);
  b.ball_vy[kSlot] = int16_t(vy);
}

// Zeroing the sub-pixel accumulators keeps a new ball from inheriting fractions; run reports
// kFlippers only at level 0.
void PictureSim::place(int x, int y, int vx, int vy, int level) {
  BallState& b = g_.balls;
  set_motion(x, y, vx, vy);
  b.ball_x_acc[kSlot] = b.ball_y_acc[kSlot] = 0;
  b.ball_active[kSlot] = 1;
  b.ball_level[kSlot] = uint8_t(level);
}

void PictureSim::plunge(int pull) {
  // Positive vy falls, since gravity adds to it and the drain is at the bottom row; a pull of 40
  // on a resting ball gives vy -40.
  g_.balls.ball_vy[kSlot] = int16_t(g_.balls.ball_vy[kSlot] - pull);
  g_.balls.ball_y[kSlot] = int16_t(g_.balls.ball_y[kSlot] - 1);
}

void PictureSim::set_flippers(bool left, bool right) {
  g_.key_left_flipper = left ? 1 : 0;
  g_.key_right_flipper = right ? 1 : 0;
}

void PictureSim::move_to(int x, int y, int vx, int vy) {
  g_.cur_x = int16_t(x);
  g_.cur_y = int16_t(y);
  g_.cur_vx = int16_t(vx);
  g_.cur_vy = int16_t(vy);
  // scan_triggers checks this flag after dispatching and only then copies cur_* back into the
  // slot; the next scan clears it.
  g_.ball_moved_by_rule = 1;
}

// Loads slot 0 into the cur_* fields the handlers read, then tests each pixel under the ball
// against the first trigger colour for its level: index 1 on level 1, otherwise index 0.
void PictureSim::scan_triggers() {
  BallState& b = g_.balls;
  g_.cur_x = b.ball_x[kSlot];
  g_.cur_y = b.ball_y[kSlot];
  g_.cur_vx = b.ball_vx[kSlot];
  g_.cur_vy = b.ball_vy[kSlot];
  g_.current_ball_level = b.ball_level[kSlot];
  g_.ball_moved_by_rule = 0;
  const int x0 = g_.cur_x, y0 = g_.cur_y;
  const uint8_t first_trigger = table_.first_trigger[g_.current_ball_level == 1 ? 1 : 0];
  uint8_t cooldown = g_.trigger_cooldown;
  // Rows past last_scanned_row are not read, so a ball low in the picture scans fewer rows.
  for (int r = 0; r < kBallHeight && y0 + r <= table_.last_scanned_row; ++r)
    for (int k = 0; k < kBallWidth; ++k) {
      const uint8_t c = picture_colour(g_.picture, (y0 + r) * kPictureWidth + x0 + k);
      // Every colour from first_trigger up is a trigger. After each hit the cooldown takes
      // g_.trigger_cooldown, so a handler that sets a nonzero cooldown stops any further dispatch
      // in this scan. Example: first_trigger 198, a pixel of 200 and cooldown 0 dispatch 200.
      if (c >= first_trigger && cooldown == 0) {
        // With no callback every trigger met is recorded; with one, only the colours it accepts
        // are.
        if (!table_.dispatch || table_.dispatch(*this, c)) dispatched_[c] = true;
        cooldown = g_.trigger_cooldown;
      }
    }
  // A handler may change the level; it is written back even when the ball did not move.
  b.ball_level[kSlot] = g_.current_ball_level;
  if (g_.ball_moved_by_rule) set_motion(g_.cur_x, g_.cur_y, g_.cur_vx, g_.cur_vy);
}

// Order matters: the cooldown counts down before the scan, and a ball on the bottom row drains
// before it can move. Gravity and the scan apply only to an active ball, while the substeps and
// the trail entry happen every frame.
void PictureSim::frame() {
  BallState& b = g_.balls;
  if (g_.trigger_cooldown > 0) --g_.trigger_cooldown;
  if (b.ball_y[kSlot] >= kPictureHeight - 1) b.ball_active[kSlot] = 0;
  // Zeroing sideways speed every frame holds the ball in the lane.
  if (b.ball_active[kSlot] && table_.plunger_lane.contains(b.ball_x[kSlot], b.ball_y[kSlot]))
    b.ball_vx[kSlot] = 0;
  if (b.ball_active[kSlot]) {
    if (b.ball_vy[kSlot] <= kMaxFallSpeed)
      b.ball_vy[kSlot] = int16_t(b.ball_vy[kSlot] + g_.params.gravity);
    scan_triggers();
  }
  for (int i = 0; i < kSubstepsPerFrame; ++i) physics_substep(g_, physics_);
  trail_.push_back({b.ball_x[kSlot], b.ball_y[kSlot]});
  ++frames_;
}

// Stops at the first of these: the ball inactive (kDrained), the ball at level 0 inside the
// flippers place (kFlippers), or kStillFrames frames at one spot, which is kPlunger inside the
// plunger lane and kStuck elsewhere. Otherwise it returns kTimeout after max_frames.
Outcome PictureSim::run(int max_frames) {
  const BallState& b = g_.balls;
  Point last{b.ball_x[kSlot], b.ball_y[kSlot]};
  int still = 0;
  for (int f = 0; f < max_frames; ++f) {
    frame();
    if (!b.ball_active[kSlot]) return Outcome::kDrained;
    const int x = b.ball_x[kSlot], y = b.ball_y[kSlot];
    if (b.ball_level[kSlot] == 0 && table_.flippers.contains(x, y)) return Outcome::kFlippers;
    // The 60th frame at one spot ends the run; any move resets both the count and the reference
    // spot.
    if (x == last.x && y == last.y) {
      if (++still >= kStillFrames)
        return table_.plunger_lane.contains(x, y) ? Outcome::kPlunger : Outcome::kStuck;
    } else {
      still = 0;
      last = {x, y};
    }
  }
  return Outcome::kTimeout;
}

void plunge_from(PictureSim& sim, Point rest, int pull) {
  // The ball spends one frame at rest in the lane before the pull is applied.
  sim.place(rest.x, rest.y, 0, 0);
  sim.frame();
  sim.plunge(pull);
}

Outcome run_put(PictureSim& sim, const PutBall& put) {
  sim.place(put.x, put.y, put.vx, put.vy);
  // Set after place; frame decrements first, so a cooldown of 5 is 4 at the first scan.
  sim.set_trigger_cooldown(uint8_t(put.cooldown));
  return sim.run(3600);
}

std::string to_string(Point p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string where(const PictureSim& sim) {
  return to_string({sim.balls().ball_x[0], sim.balls().ball_y[0]});
}

// The box is kBallWidth by kBallHeight with its top-left corner at `at`, indexed without bounds
// checks, so the whole box must lie inside picture.
bool ball_fits(std::span<const uint8_t> picture, const std::function<bool(uint8_t)>& wall,
               Point at) {
  for (int r = 0; r < kBallHeight; ++r)
    for (int k = 0; k < kBallWidth; ++k)
      if (wall(picture[size_t((at.y + r) * kPictureWidth + at.x + k)])) return false;
  return true;
}

// Both bounds are inclusive, and step must be positive: first (0,0), last (10,5), step 5 tests
// (0,0), (5,0), (10,0), (0,5), (5,5) and (10,5).
std::vector<Point> drop_grid(std::span<const uint8_t> picture, ColourRange walls, Point first,
                             Point last, int step) {
  const auto wall = [walls](uint8_t c) { return walls.contains(c); };
  std::vector<Point> places;
  for (int y = first.y; y <= last.y; y += step)
    for (int x = first.x; x <= last.x; x += step)
      if (ball_fits(picture, wall, {x, y})) places.push_back({x, y});
  return places;
}

}  // namespace engine::test
