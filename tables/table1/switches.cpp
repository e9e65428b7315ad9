/*
 * Handles table1's everyday switches. Each handler reads and changes the per-player state through
 * a Player view of the GameState, sets lamps, scores, requests a sound and sets trigger_cooldown,
 * and most of them end in event_common_tail. The two kickbacks are described by Kickback records,
 * so arming and firing share one code path, which reaches the player's armed flag through a
 * member-function pointer. Targets feed two ladders: when all seven are down, the bonus multiplier
 * rises. Dragon-gold hits climb a coin ladder that raises the jackpot level. The ramp handlers
 * move the ball between levels 0 and 1.
 */
#include "tables/table1/switches.h"

#include "engine/ball_moves.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "graphics/lamps.h"
#include "table1_data.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/player_state.h"

namespace table1 {
namespace {

constexpr uint8_t kFirstTargetColour = 243;
constexpr uint8_t kSwitchCooldown = 15;
constexpr uint8_t kMaxMultiplier = 5;
constexpr uint32_t kBankAward = 1'000'000;
constexpr uint32_t kTargetAward = 10'000;

constexpr uint16_t kCoins = 6;
constexpr uint16_t kGoldLadder = 7;  // the seventh hit resets the coins
constexpr uint32_t kGoldAward = 100'000;
constexpr uint16_t kMaxJackpotLevel = 2;
constexpr uint32_t kWarriorAward = 1'000'000;

constexpr int16_t kKickbackY = 359;
constexpr int16_t kKickbackVy = -300;
constexpr uint8_t kOutlaneLampFrames = 6;

constexpr uint8_t kRampEnterCooldown = 5;
constexpr uint8_t kRampExitCooldown = 21;
constexpr int16_t kLeftExitBelowX = 100;

// Holds one side's kickback: the accessor for the player's armed flag, its skull and candle lamps,
// the outlane lamp flashed when it fires, and the x where the saved ball is put.
struct Kickback {
  uint8_t& (Player::*armed)();
  int skull_lamp;
  int candle_lamp;
  uint8_t outlane_lamp;
  int16_t ball_x;
};
constexpr Kickback kLeftKickback{&Player::kickback_armed_left, 8, 10, 48, 9};
constexpr Kickback kRightKickback{&Player::kickback_armed_right, 9, 11, 49, 273};

// Sets no cooldown and does not call event_common_tail, so arm_kickbacks can call it for both
// sides without doing a switch's work twice.
void arm(Engine& e, const Kickback& k) {
  Player p(e.g);
  set_lamp(e.g, k.skull_lamp, gfx::kLampShowB);
  set_lamp(e.g, k.candle_lamp, gfx::kLampBlinkA);
  (p.*k.armed)() = 1;
}

void arm_kickback(Engine& e, const Kickback& k) {
  arm(e, k);
  e.g.trigger_cooldown = kSwitchCooldown;
  event_common_tail(e);
}

// When the kickback is not armed, the ball passes through: only event_common_tail runs and no
// cooldown is set. When it is armed, the flag is cleared, the lamps swap back, and the ball is put
// at (ball_x, 359) moving up at -300.
void fire_kickback(Engine& e, const Kickback& k) {
  GameState& g = e.g;
  Player p(g);
  if ((p.*k.armed)()) {
    g.sound_request = table1_data::kKickbackSound;
    (p.*k.armed)() = 0;
    set_lamp(g, k.skull_lamp, gfx::kLampBlinkA);
    set_lamp(g, k.candle_lamp, gfx::kLampShowB);
    engine::place_ball(g, k.ball_x, kKickbackY, 0, kKickbackVy);
    engine::start_hit_lamp_flash(g, k.outlane_lamp, gfx::kLampShowB, kOutlaneLampFrames);
    g.trigger_cooldown = kSwitchCooldown;
  }
  event_common_tail(e);
}

// All seven down: the bank resets and the multiplier rises.
void complete_bank(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  for (int i = 0; i < kTargets; ++i) {
    p.target_down(i) = 0;
    set_lamp(g, table1_data::kTargetBarLamp + i, gfx::kLampShowB);
    set_lamp(g, table1_data::kTargetDiamondLamp + i, gfx::kLampShowB);
  }
  engine::add_to_score(g, kBankAward);
  // The bank award has already been added, so at multiplier 5 a completed bank still scores. For
  // example, from 2 the multiplier becomes 3: lamp base+3 is lit and base+4 blinks. Reaching 5
  // lights base+5 and blinks nothing.
  if (p.bonus_multiplier() >= kMaxMultiplier) return;
  const int m = ++p.bonus_multiplier();
  set_lamp(g, table1_data::kMultiplierLampBase + m, gfx::kLampShowB);
  if (m != kMaxMultiplier) set_lamp(g, table1_data::kMultiplierLampBase + m + 1, gfx::kLampBlinkA);
}

// The seventh gold resets the coins and raises the jackpot level.
void gold_ladder(GameState& g) {
  Player p(g);
  // k is the step before this hit. For k = 2, coin 2 is lit and coin 3 blinks. At k = 5 the last
  // coin is lit with nothing to blink. At k = 6 no coin lamp changes, and the step reaches 7 and
  // resets.
  const uint16_t k = p.gold_step();
  if (k < kCoins) set_lamp(g, table1_data::kFirstCoinLamp + k, gfx::kLampShowA);
  if (k + 1 < kCoins) set_lamp(g, table1_data::kFirstCoinLamp + k + 1, gfx::kLampBlinkA);
  p.gold_step() += 1;
  if (p.gold_step() != kGoldLadder) return;
  p.gold_step() = 0;
  set_lamp(g, table1_data::kFirstCoinLamp, gfx::kLampBlinkA);
  for (int lamp = table1_data::kFirstCoinLamp + 1; lamp < table1_data::kFirstCoinLamp + kCoins;
       ++lamp)
    set_lamp(g, lamp, gfx::kLampShowB);
  // The jackpot level stops at 2. From level 0, jackpot lamp 0 is lit, the level becomes 1, and
  // lamp 1 blinks.
  if (p.jackpot_level() >= kMaxJackpotLevel) return;
  set_lamp(g, table1_data::kFirstJackpotLamp + p.jackpot_level(), gfx::kLampShowB);
  p.jackpot_level() += 1;
  set_lamp(g, table1_data::kFirstJackpotLamp + p.jackpot_level(), gfx::kLampBlinkA);
}

}  // namespace

void on_target_bank(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  // Colours 243 to 249 give indices 0 to 6.
  const int i = colour - kFirstTargetColour;
  // A target that is already down gets a cooldown of 1 only, with no score, no sound and no
  // event_common_tail.
  if (p.target_down(i) == 1) {
    g.trigger_cooldown = 1;
    return;
  }
  set_lamp(g, table1_data::kTargetBarLamp + i, gfx::kLampShowA);
  set_lamp(g, table1_data::kTargetDiamondLamp + i, gfx::kLampShowA);
  p.target_down(i) = 1;
  bool all_down = true;
  for (int t = 0; t < kTargets; ++t) all_down = all_down && p.target_down(t);
  // complete_bank runs before the target award, so the hit that completes the bank scores both
  // 1,000,000 and 10,000.
  if (all_down) complete_bank(e);
  award(e, kTargetAward);
  g.sound_request = table1_data::kTargetSound;
  g.trigger_cooldown = kSwitchCooldown;
  event_common_tail(e);
}

void on_dragon_gold_target(Engine& e, uint8_t) {
  GameState& g = e.g;
  if (g.mode == kModeWarriorJackpot) {
    // The award grows with the seconds left: with 3 left, it pays 4,000,000.
    engine::add_to_score(g, kWarriorAward * (g.mode_seconds + 1u));
    g.mode_frames = 59;  // the mode ends at the next frame
    g.mode_seconds = 1;
    set_lamp(g, table1_data::kWarriorLamp, gfx::kLampShowB);
  } else {
    g.sound_request = table1_data::kGoldSound;
    ++rules(e).gold_count;
    gold_ladder(g);
    // The award is taken after the ladder has moved. The first hit pays 100,000 and the sixth pays
    // 600,000, while the seventh resets the step to 0 and pays nothing.
    engine::add_to_score(g, kGoldAward * Player(g).gold_step());
  }
  show_score(e);
  g.trigger_cooldown = kSwitchCooldown;
  event_common_tail(e);
}

void fire_left_kickback(Engine& e, uint8_t) { fire_kickback(e, kLeftKickback); }
void arm_left_kickback(Engine& e, uint8_t) { arm_kickback(e, kLeftKickback); }
void fire_right_kickback(Engine& e, uint8_t) { fire_kickback(e, kRightKickback); }
void arm_right_kickback(Engine& e, uint8_t) { arm_kickback(e, kRightKickback); }

// Arms both sides with no cooldown and no event_common_tail, since it is called as an award rather
// than from a switch.
void arm_kickbacks(Engine& e) {
  arm(e, kLeftKickback);
  arm(e, kRightKickback);
}

void on_ramp_enter(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  ++rules(e).ramp_count;
  // A lit extra ball is collected on ramp entry. The flag is cleared and shoot_again_pending is
  // set.
  if (p.extra_ball_lit()) {
    set_lamp(g, table1_data::kExtraBallLamp, gfx::kLampShowB);
    p.extra_ball_lit() = 0;
    g.shoot_again_pending = 1;
    set_lamp(g, table1_data::kShootAgainLamp, gfx::kLampBlinkA);
    engine::show_message(e, "EXTRA BALL!", engine::kFontMedium, style::kSlideRight, message_at(1));
  }
  // Every ramp entry puts the ball on level 1 and lights the crystal, whether or not an extra ball
  // was collected.
  g.current_ball_level = 1;
  p.crystal_lit() = 1;
  set_lamp(g, table1_data::kCrystalLamp, gfx::kLampBlinkA);
  g.trigger_cooldown = kRampEnterCooldown;
  event_common_tail(e);
}

void on_ramp_exit(Engine& e, uint8_t) {
  GameState& g = e.g;
  // Only a ball on the ramp is acted on, so the exit colour met on the table level changes nothing
  // but the common tail. Balls leaving at x below 100, the left exit, are stopped.
  if (g.current_ball_level != 0) {
    g.current_ball_level = 0;
    g.trigger_cooldown = kRampExitCooldown;
    if (g.cur_x < kLeftExitBelowX) {
      engine::stop_ball(g);
    }
  }
  event_common_tail(e);
}

}  // namespace table1
