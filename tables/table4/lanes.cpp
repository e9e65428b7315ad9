/*
 * Runs the top lanes, the kickbacks and the orbit gates. A top-lane flag doubles as its lamp
 * state: kLit means the lane is still to be made, kUnlit means it is made. Making the last lit
 * lane relights all five, raises the multiplier up to 5 and pays 5000. A flipper press rotates the
 * flags. An inlane arms the kickback on its side (x up to 145 counts as left). An armed outlane
 * kicks the ball back up once. The right gate sets the trigger cooldown, while the left gate sets
 * gate_cooldown, which holds every trigger's dispatch until count_rules runs it out.
 */
#include "tables/table4/lanes.h"

#include <array>
#include <span>

#include "engine/ball_moves.h"
#include "engine/lane_change.h"
#include "engine/state.h"
#include "table4_data.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr std::array<int16_t, kTopLanes - 1> kLaneBelowX{120, 145, 169, 194};
constexpr uint16_t kMaxMultiplier = 5;
constexpr uint32_t kAllLanesAward = 5000;
constexpr uint32_t kLaneAward = 500;
constexpr int16_t kLeftSideMaxX = 145;
constexpr int16_t kKickbackY = 357, kLeftKickbackX = 4, kRightKickbackX = 282;
constexpr int16_t kKickbackVy = -300;
constexpr uint8_t kKickbackFlashFrames = 6;
constexpr int16_t kGatePush = 3;

int lane_of(int16_t x) {
  int lane = 1;
  while (lane < kTopLanes && x >= kLaneBelowX[size_t(lane - 1)]) ++lane;
  return lane;
}

void show_lane_flags(GameState& g) {
  Player p(g);
  for (int lane = 1; lane <= kTopLanes; ++lane) {
    set_lamp(g, table4_data::kFirstTopLaneLamp + lane - 1, p.top_lane_flag(lane));
  }
}

bool all_lanes_made(GameState& g) {
  Player p(g);
  for (int lane = 1; lane <= kTopLanes; ++lane) {
    // Any lane still lit means the set is not complete.
    if (p.top_lane_flag(lane) == kLit) return false;
  }
  return true;
}

void raise_multiplier(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  for (int lane = 1; lane <= kTopLanes; ++lane) p.top_lane_flag(lane) = kLit;
  show_lane_flags(g);
  if (p.bonus_multiplier() < kMaxMultiplier) {
    p.bonus_multiplier() += 1;
    // Multiplier 2 lights kMultiplierLampBelow + 2. At 5 the multiplier stays, no lamp changes,
    // and the 5000 is still paid.
    set_lamp(g, table4_data::kMultiplierLampBelow + p.bonus_multiplier(), kLit);
  }
  award(e, kAllLanesAward);
}

// The ball on the left half of the table.
bool left_side(const GameState& g) { return g.cur_x <= kLeftSideMaxX; }

}  // namespace

void on_top_lane(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  const int lane = lane_of(g.cur_x);
  // A lane already made gets only a 1-frame cooldown; a newly made one gets 15 below.
  g.trigger_cooldown = 1;
  if (p.top_lane_flag(lane) == kUnlit) return;
  g.sound_request = table4_data::kLaneSound;
  p.top_lane_flag(lane) = kUnlit;
  // Checked before the lane's own 500, so the last lane pays 5000 + 500.
  if (all_lanes_made(g)) raise_multiplier(e);
  award(e, kLaneAward);
  show_lane_flags(g);
  g.trigger_cooldown = 15;
}

void change_lanes(Engine& e) {
  GameState& g = e.g;
  if (!engine::flipper_press_begins(g, rules(e).lane_change_latch)) return;
  // The span covers five flags in a row from lane 1's, so the flags must stay contiguous in the
  // player block.
  engine::rotate_lanes(std::span(&Player(g).top_lane_flag(1), kTopLanes));
  show_lane_flags(g);
}

void on_inlane(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  (left_side(g) ? p.kickback_left_armed() : p.kickback_right_armed()) = 1;
  g.trigger_cooldown = 15;
}

void on_outlane(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  const bool left = left_side(g);
  uint8_t& armed = left ? p.kickback_left_armed() : p.kickback_right_armed();
  g.trigger_cooldown = 15;
  // An unarmed outlane sets only the cooldown and lets the ball drain.
  if (!armed) return;
  armed = 0;
  g.sound_request = table4_data::kKickbackSound;
  engine::place_ball(g, left ? kLeftKickbackX : kRightKickbackX, kKickbackY, 0, kKickbackVy);
  engine::start_hit_lamp_flash(
      g, left ? table4_data::kLeftKickbackLamp : table4_data::kRightKickbackLamp, kLit,
      kKickbackFlashFrames);
}

void on_gate_right(Engine& e, uint8_t) {
  GameState& g = e.g;
  engine::one_way_gate(g, engine::GatePasses::kRightwards, 0, kGatePush);
  g.trigger_cooldown = 2;
}

void on_gate_left(Engine& e, uint8_t) {
  GameState& g = e.g;
  engine::one_way_gate(g, engine::GatePasses::kLeftwards, 0, kGatePush);
  // Unlike trigger_cooldown, this holds every trigger's dispatch through gate_holds_triggers until
  // count_rules counts it down.
  rules(e).gate_cooldown = 2;
}

}  // namespace table4
