#include "tables/table5/lanes.h"

#include <algorithm>
#include <span>

#include "tables/table5/player_state.h"

namespace table5 {
namespace {

using engine::Engine;
using engine::GameState;

constexpr uint16_t kMaxMultiplier = 5;
constexpr uint32_t kTopLaneAward = 300;
constexpr uint32_t kTopLaneSetAward = 10'000;

// Lane i takes lane i + 1's state, the last lane the first's; the lamps follow.
void rotate_lanes(GameState& g, std::span<uint8_t> states, int first_lamp) {
  std::rotate(states.begin(), states.begin() + 1, states.end());
  for (size_t i = 0; i < states.size(); ++i) set_lamp(g, first_lamp + int(i), states[i]);
}

SetMark lane_set(GameState& g, std::span<uint8_t> states, int i, int first_lamp) {
  return mark_in_set(g, states, i, first_lamp, kLit, kUnlit);
}

}  // namespace

void change_lanes(Engine& e) {
  GameState& g = e.g;
  uint8_t& latch = rules(e).lane_change_latch;
  if (!g.key_left_flipper && !g.key_right_flipper) {
    latch = 0;
    return;
  }
  if (latch) return;
  latch = 1;
  Player p(g);
  rotate_lanes(g, p.top_lane_states(), kFirstTopLaneLamp);
  rotate_lanes(g, p.right_lane_states(), kFirstRightLaneLamp);
}

void on_top_lane(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  const int i = colour - 0xF0;
  if (p.top_lane_states()[size_t(i)] != kLit) {
    g.sound_request = kTopLaneSound;
    award(e, kTopLaneAward);
  }
  if (lane_set(g, p.top_lane_states(), i, kFirstTopLaneLamp) != SetMark::kSetMade) return;
  if (p.bonus_multiplier() != kMaxMultiplier) {
    p.bonus_multiplier() += 1;
    set_lamp(g, kMultiplierLampBelow + p.bonus_multiplier(), kLit);
  } else {
    award(e, kTopLaneSetAward);
    raise_bumper_value(g);
  }
}

void on_right_lane(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  const int i = colour - 0xF4;
  set_lamp(g, kFirstRightLaneLamp + i, kLit);
  if (p.right_lane_states()[size_t(i)] != kLit) g.sound_request = kExtraSound;
  if (lane_set(g, p.right_lane_states(), i, kFirstRightLaneLamp) != SetMark::kSetMade) return;
  p.pool_balls_lit() = kPoolBalls;
  for (int n = 1; n <= kPoolBalls; ++n) set_lamp(g, kPoolBallLampBelow + n, kPoolBallLit);
}

void on_gate_left(Engine& e, uint8_t) {
  GameState& g = e.g;
  if (g.cur_vx >= 0) {
    g.ball_moved_by_rule = 1;
    g.cur_vx = int16_t(-g.cur_vx);
    g.cur_x = int16_t(g.cur_x - 2);
  }
  g.trigger_cooldown = kGateCooldown;
}

}  // namespace table5
