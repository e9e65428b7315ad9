#include "tables/table1/tests/data_table_sim.h"

#include "engine/physics/flippers.h"
#include "engine/physics/picture.h"
#include "engine/physics/substep.h"
#include "flipper_shape_data.h"
#include "table1_data.h"

namespace table1_test {

namespace {

constexpr int kSlot = 0;
constexpr int kSubstepsPerFrame = 3;
constexpr int kLastScannedRow = 398;
constexpr int kStillFrames = 60;  // a second without moving: stuck

// Colours of table1's switches that move a ball.
constexpr uint8_t kLeftKickbackFire = 200, kLeftKickbackArm = 201;
constexpr uint8_t kRightKickbackFire = 202, kRightKickbackArm = 203;
constexpr uint8_t kRampEntry = 240, kRampExit = 241, kCrystalHole = 242;
constexpr uint8_t kBonepileHole = 251, kLockHole = 253, kGateOrJackpot = 254;

bool in_lane(int x, int y) { return x >= 290 && y >= 340; }
bool at_flippers(int x, int y) { return y >= 338 && x >= 72 && x <= 210; }

}  // namespace

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::kFlippers: return "flippers";
    case Outcome::kDrained: return "drained";
    case Outcome::kPlunger: return "plunger";
    case Outcome::kStuck: return "stuck";
    case Outcome::kTimeout: return "timeout";
  }
  return "?";
}

TableSim::TableSim()
    : picture_(table1_data::picture, table1_data::picture + engine::kPictureSize),
      table_(engine::physics_table_for(1)) {
  // Start-up clears the flipper art from the collision copy.
  for (uint8_t& c : picture_)
    if (c >= 211 && c <= 230) c = engine::kFlipperEraseColour;
  for (int p = 0; p < 10; ++p) {
    table_.flipper_shapes[engine::kLeftFlipper][p] = engine::pixel_list(flipper_shapes::left_flipper_shapes[p]);
    table_.flipper_shapes[engine::kRightFlipper][p] = engine::pixel_list(flipper_shapes::right_flipper_shapes[p]);
  }
  table_.on_kicker_hit = [this](engine::GameState&, uint32_t offset, int, int) { kicker_hit(offset); };
  g_.picture = picture_.data();
  g_.params = table_.default_params;
  g_.flippers.flipper_position = g_.flippers.flipper_old_position = {engine::kFlipperRest, engine::kFlipperRest};
  for (const int side : {engine::kLeftFlipper, engine::kRightFlipper})
    engine::write_flipper_shape(g_.picture, table_.flipper_shapes[side][engine::kFlipperRest], 0,
                                engine::kFlipperColour);
}

void TableSim::set_motion(int x, int y, int vx, int vy) {
  engine::BallState& b = g_.balls;
  b.ball_x[kSlot] = static_cast<int16_t>(x);
  b.ball_y[kSlot] = static_cast<int16_t>(y);
  b.ball_vx[kSlot] = static_cast<int16_t>(vx);
  b.ball_vy[kSlot] = static_cast<int16_t>(vy);
}

void TableSim::place(int x, int y, int vx, int vy, int level) {
  engine::BallState& b = g_.balls;
  set_motion(x, y, vx, vy);
  b.ball_x_acc[kSlot] = b.ball_y_acc[kSlot] = 0;
  b.ball_active[kSlot] = 1;
  b.ball_level[kSlot] = static_cast<uint8_t>(level);
}

void TableSim::plunge(int pull) {
  g_.balls.ball_vy[kSlot] = static_cast<int16_t>(g_.balls.ball_vy[kSlot] - pull);
  g_.balls.ball_y[kSlot] = static_cast<int16_t>(g_.balls.ball_y[kSlot] - 1);
}

void TableSim::set_flippers(bool left, bool right) {
  g_.key_left_flipper = left ? 1 : 0;
  g_.key_right_flipper = right ? 1 : 0;
}

// The kicker hook: top kickers (y 200 or less) kick with P2, the slingshots with 8.
void TableSim::kicker_hit(uint32_t) {
  g_.bumper_kick = g_.balls.ball_y[kSlot] <= 200 ? static_cast<uint8_t>(g_.params[2]) : 8;
  g_.trigger_cooldown = 7;
}

void TableSim::dispatch(uint8_t colour) {
  if (colour < 170) return;
  if (g_.current_ball_level == 1 && colour != kRampExit) return;
  dispatched_[colour] = true;
  const auto move_to = [this](int x, int y, int vx, int vy) {
    g_.cur_x = static_cast<int16_t>(x);
    g_.cur_y = static_cast<int16_t>(y);
    g_.cur_vx = static_cast<int16_t>(vx);
    g_.cur_vy = static_cast<int16_t>(vy);
    g_.ball_moved_by_rule = 1;
  };
  switch (colour) {
    case kRampEntry:
      g_.current_ball_level = 1;
      g_.trigger_cooldown = 5;
      break;
    case kRampExit:
      if (g_.current_ball_level != 0) {
        g_.current_ball_level = 0;
        g_.trigger_cooldown = 21;
        last_ramp_exit_ = {g_.cur_x, g_.cur_y};
        if (g_.cur_x < 100) move_to(g_.cur_x, g_.cur_y, 0, 0);
      }
      break;
    case kCrystalHole:
      move_to(267, 153, -80, -40);
      g_.trigger_cooldown = 15;
      break;
    case kBonepileHole:
      move_to(228, 83, -100, 100);
      g_.trigger_cooldown = 15;
      break;
    case kLockHole:  // the ball leaves the hole where it lies
      g_.balls.ball_vx[kSlot] = -70;
      g_.balls.ball_vy[kSlot] = 50;
      g_.trigger_cooldown = 15;
      break;
    case kGateOrJackpot:
      if (g_.cur_x >= 145) {
        if (g_.cur_vx >= 0) move_to(g_.cur_x - 2, g_.cur_y, -g_.cur_vx - 4, g_.cur_vy);
        g_.trigger_cooldown = 2;
      } else {
        jackpot_hole_hit_ = true;
        move_to(g_.cur_x, g_.cur_y, 40, 120);
        g_.trigger_cooldown = 15;
      }
      break;
    case kLeftKickbackArm:
    case kRightKickbackArm:
      kickback_armed_[colour == kRightKickbackArm] = true;
      g_.trigger_cooldown = 15;
      break;
    case kLeftKickbackFire:
    case kRightKickbackFire: {
      const bool right = colour == kRightKickbackFire;
      if (kickback_armed_[right]) {
        kickback_armed_[right] = false;
        move_to(right ? 273 : 9, 359, 0, -300);
        g_.trigger_cooldown = 15;
      }
      break;
    }
    default:  // targets and the dragon gold hold the scan; walls and art do nothing
      if (colour == 199 || (colour >= 243 && colour <= 249)) g_.trigger_cooldown = 15;
      break;
  }
}

void TableSim::scan_triggers() {
  engine::BallState& b = g_.balls;
  g_.cur_x = b.ball_x[kSlot];
  g_.cur_y = b.ball_y[kSlot];
  g_.cur_vx = b.ball_vx[kSlot];
  g_.cur_vy = b.ball_vy[kSlot];
  g_.current_ball_level = b.ball_level[kSlot];
  g_.ball_moved_by_rule = 0;
  const int x0 = g_.cur_x, y0 = g_.cur_y;
  const uint8_t first_trigger = g_.current_ball_level == 1 ? 195 : 198;
  uint8_t cooldown = g_.trigger_cooldown;
  for (int r = 0; r < engine::kBallHeight && y0 + r <= kLastScannedRow; ++r)
    for (int k = 0; k < engine::kBallWidth; ++k) {
      const uint8_t c = engine::picture_colour(g_.picture, (y0 + r) * engine::kPictureWidth + x0 + k);
      if (c >= first_trigger && cooldown == 0) {
        dispatch(c);
        cooldown = g_.trigger_cooldown;
      }
    }
  b.ball_level[kSlot] = g_.current_ball_level;
  if (g_.ball_moved_by_rule) set_motion(g_.cur_x, g_.cur_y, g_.cur_vx, g_.cur_vy);
}

void TableSim::frame() {
  engine::BallState& b = g_.balls;
  if (g_.trigger_cooldown > 0) --g_.trigger_cooldown;
  if (b.ball_y[kSlot] >= 399) b.ball_active[kSlot] = 0;
  if (b.ball_active[kSlot] && in_lane(b.ball_x[kSlot], b.ball_y[kSlot])) b.ball_vx[kSlot] = 0;
  if (b.ball_active[kSlot]) {
    if (b.ball_vy[kSlot] <= 320) b.ball_vy[kSlot] = static_cast<int16_t>(b.ball_vy[kSlot] + g_.params[9]);
    scan_triggers();
  }
  for (int i = 0; i < kSubstepsPerFrame; ++i) engine::physics_substep(g_, table_);
  trail_.push_back({b.ball_x[kSlot], b.ball_y[kSlot]});
  ++frames_;
}

Outcome TableSim::run(int max_frames) {
  const engine::BallState& b = g_.balls;
  Point last{b.ball_x[kSlot], b.ball_y[kSlot]};
  int still = 0;
  for (int f = 0; f < max_frames; ++f) {
    frame();
    if (!b.ball_active[kSlot]) return Outcome::kDrained;
    const int x = b.ball_x[kSlot], y = b.ball_y[kSlot];
    if (b.ball_level[kSlot] == 0 && at_flippers(x, y)) return Outcome::kFlippers;
    if (x == last.x && y == last.y) {
      if (++still >= kStillFrames) return in_lane(x, y) ? Outcome::kPlunger : Outcome::kStuck;
    } else {
      still = 0;
      last = {x, y};
    }
  }
  return Outcome::kTimeout;
}

}  // namespace table1_test
