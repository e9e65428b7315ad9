/*
 * Switch handlers for the target pair, the scoop and the narrow lane's three shots, each run with
 * the ball on its switch colour and ending by setting g.trigger_cooldown. Table-wide counters live
 * in rules(e) and per-player values in Player(g). The shots' rearm counters are only set and
 * tested here, so a shot pays again once its counter reads 0.
 */
#include "tables/table4/shots.h"

#include "engine/ball_moves.h"
#include "engine/state.h"
#include "table4_data.h"
#include "tables/table4/player_state.h"
#include "tables/table4/ramps.h"

namespace table4 {
namespace {

constexpr int16_t kLeftTargetBelowX = 145;
constexpr uint8_t kPairWindowFrames = 100;
constexpr uint8_t kBothTargets = 3;
constexpr uint32_t kPairAward = 5000;
constexpr uint16_t kScoopValueStep = 1000;
constexpr uint16_t kTopLadderStep = 4;
constexpr uint8_t kLadderRaisedBit = 2;

constexpr uint8_t kScoopHoldFrames = 50;
constexpr uint8_t kScoopAwardAt = 45;
constexpr int16_t kEjectX = 227, kEjectY = 135, kEjectVx = -55, kEjectVy = 190;

constexpr uint8_t kShotRearmFrames = 50;
constexpr uint32_t kSmallShotAward = 1000;
constexpr uint32_t kMediumShotAward = 5000;
constexpr uint16_t kMediumShotRate = 15000;
constexpr uint32_t kTimerShotAward = 10000;
constexpr uint16_t kTimerShotFrames = 1000;
constexpr uint16_t kTimerShotRate = 17000;

// Pays a completed pair and clears it for the next one: 5000 points and 1000 more on the scoop's
// value every time, while the ladder climbs only up to step 4. Climbing from 2 to 3, for example,
// blinks lamp kLadderLampBelow + 3 and lights kLadderLampBelow + 2 steady.
void complete_pair(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  rules(e).pair_hits = 0;
  set_lamp(g, table4_data::kLeftPairLamp, kBlinking);
  set_lamp(g, table4_data::kRightPairLamp, kBlinking);
  award(e, kPairAward);
  p.scoop_value() += kScoopValueStep;
  if (p.pair_ladder() >= kTopLadderStep) return;
  p.extra_ball_bits() |= kLadderRaisedBit;
  p.pair_ladder() += 1;
  set_lamp(g, table4_data::kLadderLampBelow + p.pair_ladder(), kBlinking);
  set_lamp(g, table4_data::kScoop1000Lamp, kLit);
  if (p.pair_ladder() >= 3) set_lamp(g, table4_data::kLadderLampBelow - 1 + p.pair_ladder(), kLit);
}

}  // namespace

void on_target_pair(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table4Rules& r = rules(e);
  // Both targets share one colour, so the side comes from the ball's x; the pair window restarts
  // at 100 frames on every hit.
  const bool left = g.cur_x < kLeftTargetBelowX;
  set_lamp(g, left ? table4_data::kLeftPairLamp : table4_data::kRightPairLamp, kLit);
  r.pair_hits |= left ? 1 : 2;
  r.pair_window = kPairWindowFrames;
  if (r.pair_hits == kBothTargets) complete_pair(e);
  g.trigger_cooldown = 1;
}

void on_scoop(Engine& e, uint8_t) {
  GameState& g = e.g;
  uint8_t& hold = rules(e).scoop_hold;
  // hold reads 0 only on the first frame of a catch.
  if (hold == 0) {
    g.sound_request = table4_data::kScoopSound;
    hold = kScoopHoldFrames;
    start_slide(e, kSlideRate, kScoopSlideEffect);
    set_lamp(g, table4_data::kScoopLamp, kLit);
  }
  --hold;
  // Counting from 50, the fifth call pays; the extra decrement makes the eject come on the 49th
  // call.
  if (hold == kScoopAwardAt) {
    count_ramp_shot(e);
    Player p(g);
    p.combo_bits() |= kScoopBit;
    award(e, p.scoop_value());
    --hold;
  }
  // Until the count runs out, the ball is stopped in place and a cooldown of 1 brings this handler
  // back the next frame.
  if (hold != 0) {
    engine::stop_ball(g);
    g.trigger_cooldown = 1;
    return;
  }
  engine::place_ball(g, kEjectX, kEjectY, kEjectVx, kEjectVy);
  g.sound_request = table4_data::kScoopSound;
  set_lamp(g, table4_data::kScoopLamp, kUnlit);
  g.trigger_cooldown = 15;
}

void on_shot_small(Engine& e, uint8_t) {
  uint8_t& rearm = rules(e).small_shot_rearm;
  if (rearm == 0) {
    award(e, kSmallShotAward);
    rearm = kShotRearmFrames;
  }
  e.g.trigger_cooldown = 1;
}

void on_shot_medium(Engine& e, uint8_t) {
  uint8_t& rearm = rules(e).medium_shot_rearm;
  if (rearm == 0) {
    award(e, kMediumShotAward);
    start_slide(e, kMediumShotRate, kScoopSlideEffect);
    rearm = kShotRearmFrames;
  }
  e.g.trigger_cooldown = 1;
}

void on_timer_shot(Engine& e, uint8_t) {
  GameState& g = e.g;
  award(e, kTimerShotAward);
  Player(g).timer_shot_frames() = kTimerShotFrames;
  set_lamp(g, table4_data::kTimerShotLamp, kBlinking);
  set_lamp(g, table4_data::kRampA1000Lamp, kUnlit);
  set_lamp(g, table4_data::kExtraBallLamp, kUnlit);
  start_slide(e, kTimerShotRate, kRampSlideEffect);
  g.trigger_cooldown = 15;
}

}  // namespace table4
