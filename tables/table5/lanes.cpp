/*
 * Scores the top and right lane rows through mark_in_set, rotates both rows on a new flipper
 * press, and passes the one-way gate; the rows' states live in the Player block, so each player
 * keeps their own lit lanes.
 */
#include "tables/table5/lanes.h"

#include <span>

#include "engine/ball_moves.h"
#include "engine/lane_change.h"
#include "table5_data.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

constexpr uint16_t kMaxMultiplier = 5;
constexpr uint32_t kTopLaneAward = 300;
constexpr uint32_t kTopLaneSetAward = 10'000;

// Lane i takes lane i + 1's state, the last lane the first's; the lamps follow.
void rotate_lanes(GameState& g, std::span<uint8_t> states, int first_lamp) {
  engine::rotate_lanes(states);
  // Each lamp takes its lane's new state, so the lamps show the rotated row.
  for (size_t i = 0; i < states.size(); ++i) set_lamp(g, first_lamp + int(i), states[i]);
}

SetMark lane_set(GameState& g, std::span<uint8_t> states, int i, int first_lamp) {
  return mark_in_set(g, states, i, first_lamp, kLit, kUnlit);
}

}  // namespace

void change_lanes(Engine& e) {
  GameState& g = e.g;
  if (!engine::flipper_press_begins(g, rules(e).lane_change_latch)) return;
  Player p(g);
  rotate_lanes(g, p.top_lane_states(), table5_data::kFirstTopLaneLamp);
  rotate_lanes(g, p.right_lane_states(), table5_data::kFirstRightLaneLamp);
}

void on_top_lane(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  // Colours 0xF0 to 0xF3 give lanes 0 to 3; a lane already lit pays nothing, and mark_in_set then
  // only holds the ball off a frame.
  const int i = colour - 0xF0;
  if (p.top_lane_states()[size_t(i)] != kLit) {
    g.sound_request = table5_data::kTopLaneSound;
    award(e, kTopLaneAward);
  }
  if (lane_set(g, p.top_lane_states(), i, table5_data::kFirstTopLaneLamp) != SetMark::kSetMade)
    return;
  // On a completed row a multiplier of 2 becomes 3 and lights lamp kMultiplierLampBelow + 3; once
  // at 5, a completed row pays 10,000 and raises the bumper value instead.
  if (p.bonus_multiplier() != kMaxMultiplier) {
    p.bonus_multiplier() += 1;
    set_lamp(g, table5_data::kMultiplierLampBelow + p.bonus_multiplier(), kLit);
  } else {
    award(e, kTopLaneSetAward);
    raise_bumper_value(g);
  }
}

void on_right_lane(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  const int i = colour - 0xF4;
  set_lamp(g, table5_data::kFirstRightLaneLamp + i, kLit);
  if (p.right_lane_states()[size_t(i)] != kLit) g.sound_request = table5_data::kExtraSound;
  if (lane_set(g, p.right_lane_states(), i, table5_data::kFirstRightLaneLamp) != SetMark::kSetMade)
    return;
  // A completed right row lights all seven pool balls at once, whatever was lit before.
  p.pool_balls_lit() = kPoolBalls;
  for (int n = 1; n <= kPoolBalls; ++n)
    set_lamp(g, table5_data::kPoolBallLampBelow + n, kPoolBallLit);
}

void on_gate_left(Engine& e, uint8_t) {
  GameState& g = e.g;
  engine::one_way_gate(g, engine::GatePasses::kLeftwards, 0, 2);
  g.trigger_cooldown = kGateCooldown;
}

}  // namespace table5
