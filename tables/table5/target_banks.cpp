/*
 * Scores the three target banks through mark_in_set, with hit flags 1 and 0 kept in the Player
 * block. A full BUMPERS bank pays 5,000 and puts up to two more balls in play; a full POOL bank
 * pays 1,000, opens the gate while one ball plays and advances the bonus silently; the right
 * pair's full set advances it with sound.
 */
#include "tables/table5/target_banks.h"

#include <span>

#include "table5_data.h"
#include "tables/table5/lit_shots.h"
#include "tables/table5/outlane_gate.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

using engine::BallState;

constexpr uint32_t kBumpersAward = 5'000;
constexpr uint32_t kPoolAward = 1'000;
constexpr uint32_t kMultiballTargetAward = 1'000;

struct Spot {
  int16_t x, y, vx, vy;
};
// The shooter ball goes up the lane at vy -600, and the saucer ball starts two pixels left of
// where on_saucer holds one; the layout test checks that a ball fits at both places.
constexpr Spot kShooterLaunch{296, 351, 0, -600};
constexpr Spot kSaucerRelease{47, 222, 50, 60};

void put_in_play(BallState& b, int slot, const Spot& at) {
  b.ball_active[size_t(slot)] = 1;
  b.ball_x[size_t(slot)] = at.x;
  b.ball_y[size_t(slot)] = at.y;
  b.ball_vx[size_t(slot)] = at.vx;
  b.ball_vy[size_t(slot)] = at.vy;
}

bool three_balls_in_play(const BallState& b) {
  return b.ball_active[0] && b.ball_active[1] && b.ball_active[2];
}

SetMark hit_target(GameState& g, std::span<uint8_t> hits, int i, int first_lamp) {
  return mark_in_set(g, hits, i, first_lamp, 1, 0);
}

// A target that leaves its bank open pays only while three balls are in play.
void score_target_hit(Engine& e) {
  GameState& g = e.g;
  g.sound_request = table5_data::kTargetSound;
  if (three_balls_in_play(g.balls)) award(e, kMultiballTargetAward);
  g.trigger_cooldown = kLeaveCooldown;
}

// Up to three balls: one from the shooter lane, one at the saucer (slot 2 even when in play).
void start_multiball(Engine& e) {
  GameState& g = e.g;
  BallState& b = g.balls;
  // With slots 1 and 2 idle the shooter ball takes slot 1, otherwise slot 0 if idle; with slot 0
  // busy and either other slot busy there is no multiball.
  if (!b.ball_active[1] && !b.ball_active[2]) {
    put_in_play(b, 1, kShooterLaunch);
  } else if (!b.ball_active[0]) {
    put_in_play(b, 0, kShooterLaunch);
  } else {
    return;
  }
  put_in_play(b, 2, kSaucerRelease);
  g.sound_request = table5_data::kLaunchSound;
  g.manual_scroll = 0;
  close_outlane_gate(e);
}

}  // namespace

void on_bumpers_target(Engine& e, uint8_t colour) {
  // Colours 0xC0 to 0xC6 give targets 0 to 6; a repeat hit only holds the ball off a frame.
  const SetMark hit =
      hit_target(e.g, Player(e.g).bumpers_hits(), colour - 0xC0, table5_data::kFirstBumpersLamp);
  if (hit == SetMark::kMarked) score_target_hit(e);
  if (hit != SetMark::kSetMade) return;
  award(e, kBumpersAward);
  start_multiball(e);
  e.g.trigger_cooldown = kLeaveCooldown;
}

void on_pool_target(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  const int i = colour - 0xC7;
  if (p.pool_hits()[size_t(i)] == 0) g.sound_request = table5_data::kTargetSound;
  const SetMark hit = hit_target(g, p.pool_hits(), i, table5_data::kFirstPoolLamp);
  if (hit == SetMark::kMarked) score_target_hit(e);
  if (hit != SetMark::kSetMade) return;
  award(e, kPoolAward);
  Table5Rules& r = rules(e);
  // The gate opens only while slots 1 and 2 are idle and the gate is shut.
  if (!g.balls.ball_active[1] && !g.balls.ball_active[2] && r.outlane_gate_open == 0) {
    r.outlane_gate_open = 1;
    set_outlane_gate(e);
    g.sound_request = table5_data::kGateSound;
  }
  advance_bonus(e, false);
}

void on_right_pair_target(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  // Colour 0xCC marks member 0 and 0xCB member 1; a single hit pays nothing.
  const SetMark hit = hit_target(g, Player(g).right_pair_hits(), colour == 0xCC ? 0 : 1,
                                 table5_data::kFirstRightPairLamp);
  if (hit == SetMark::kMarked) {
    g.sound_request = table5_data::kTargetSound;
    g.trigger_cooldown = kLeaveCooldown;
  } else if (hit == SetMark::kSetMade) {
    advance_bonus(e, true);
  }
}

}  // namespace table5
