/*
 * Handles table1's four holes and the ladders behind them. Most handlers first let charm_award pay
 * CHARM's 2,000,000 and leave. Otherwise a handler advances its ladder in the player block through
 * Player, ejects the ball, marks its combo hole in Table1Rules and sets the trigger cooldown. Most
 * handlers finish with event_common_tail, so a running FIREBALL or LIGHTNING total grows. The
 * jackpot hole shares its trigger with a one-way gate, and cur_x decides which of the two the hit
 * is.
 */
#include "tables/table1/holes.h"

#include <algorithm>

#include "engine/ball_moves.h"
#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "graphics/lamps.h"
#include "graphics/sprites.h"
#include "table1_data.h"
#include "tables/table1/animations.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/player_state.h"
#include "tables/table1/switches.h"

namespace table1 {
namespace {

// A hole blocks triggers for 15, but the gate blocks them for only 2, so it re-arms quickly.
constexpr uint8_t kHoleCooldown = 15;
constexpr uint8_t kGateCooldown = 2;

constexpr uint32_t kCharmAward = 2'000'000;
constexpr int kCharmWaitX8 = 10;  // 80 frames
constexpr int kCrystalCharmRow = 90;
constexpr int kCharmRow = 130;

// Combo marks: one per hole of the combo.
enum ComboHole { kComboCrystal = 0, kComboLock = 1, kComboJackpot = 2 };
constexpr uint16_t kLastComboLevel = 5;
constexpr uint32_t kComboAward = 148'032;

constexpr int16_t kCrystalEjectX = 267, kCrystalEjectY = 153;
constexpr int16_t kCrystalEjectVx = -80, kCrystalEjectVy = -40;
constexpr uint32_t kCrystalAward = 1'050;
constexpr uint16_t kLastCrystalAward = 8;
constexpr uint32_t kCrystalBeyondAward = 5'000'000;

constexpr int kFirstMillions = 3;
constexpr int16_t kBonepileEjectX = 228, kBonepileEjectY = 83;
constexpr int16_t kBonepileEjectVx = -100, kBonepileEjectVy = 100;
constexpr uint32_t kMillion = 1'000'000;
constexpr uint32_t kTopKickerFactor = 5;

constexpr int kLockedBallX = 272, kLockedBallY = 149;
constexpr uint16_t kLastLockStep = 6;
constexpr int16_t kLaneX = 297, kLaneY = 343;
constexpr int16_t kLockEjectVx = -70, kLockEjectVy = 50;

constexpr int16_t kGateFromX = 145;
constexpr int kJackpotBallX = 9, kJackpotBallY = 141;
constexpr int16_t kJackpotEjectVx = 40, kJackpotEjectVy = 120;
constexpr int kJackpotWaitFrames = 40;
constexpr uint32_t kJackpots[] = {10'000'000, 20'000'000, 30'000'000};
constexpr int kSwordBonus = 2;

// start_mode overwrites any running mode. lock_award step 1 checks mode_seconds first so that
// CHARM does not replace another mode.
void start_mode(GameState& g, uint16_t mode, uint16_t seconds, uint16_t frames) {
  g.mode = mode;
  g.mode_seconds = seconds;
  g.mode_frames = frames;
}

// While CHARM runs the holes pay this and nothing else; true when it was paid.
bool charm_award(Engine& e, int row) {
  GameState& g = e.g;
  if (g.mode != kModeCharm) return false;
  award(e, kCharmAward);
  engine::show_message(e, "2,000,000", engine::kFontLarge, style::kBreakUp, message_at(row));
  engine::wait_frames_x8(e, kCharmWaitX8);
  g.mode_frames = 0;
  g.trigger_cooldown = kHoleCooldown;
  return true;
}

// Only when all three marks are set are they cleared and combo_level raised. For example, the
// shots crystal, lock, crystal, jackpot fill the marks on the jackpot shot and take the level from
// 0 to 1. Levels 1 to 5 light lamp kComboLampBase + level and pay 148,032.
void combo_mark(Engine& e, ComboHole hole) {
  GameState& g = e.g;
  auto& marks = rules(e).combo_marks;
  marks[hole] = 1;
  // A repeated hole only sets its mark again.
  if (std::find(marks.begin(), marks.end(), 0) != marks.end()) return;
  marks = {};
  Player p(g);
  p.combo_level() += 1;
  const uint16_t level = p.combo_level();
  // Above level 5 the level still counts and the marks still clear, but nothing is paid or lit.
  if (level > kLastComboLevel) return;
  set_lamp(g, table1_data::kComboLampBase + level, gfx::kLampShowA);
  award(e, kComboAward);
  if (level == kLastComboLevel) {
    set_lamp(g, table1_data::kJackpotLamp, gfx::kLampBlinkA);
    p.jackpot_lit() = 1;
  } else {
    set_lamp(g, table1_data::kComboLampBase + level + 1, gfx::kLampBlinkA);
  }
}

// The ending of a hole shot that counts for the combo: score shown, combo mark, cooldown.
void end_combo_shot(Engine& e, ComboHole hole) {
  show_score(e);
  combo_mark(e, hole);
  e.g.trigger_cooldown = kHoleCooldown;
}

// The lit crystal ball's award for ladder step s; false beyond the ladder.
bool crystal_award(Engine& e, uint16_t s) {
  GameState& g = e.g;
  Player p(g);
  switch (s) {
    case 2:
      start_mode(g, kModeWarriorJackpot, 25, 58);
      set_lamp(g, table1_data::kWarriorLamp, gfx::kLampBlinkA);
      return true;
    case 3: engine::add_to_score(g, 4 * kMillion); return true;
    case 4: engine::add_to_score(g, 8 * kMillion); return true;
    case 5:
      p.extra_ball_lit() = 1;
      set_lamp(g, table1_data::kExtraBallLamp, gfx::kLampBlinkA);
      return true;
    case 6: arm_kickbacks(e); return true;
    case 7:
      p.jackpot_lit() = 1;
      set_lamp(g, table1_data::kJackpotLamp, gfx::kLampBlinkA);
      return true;
    case 8:
      for (int lamp = table1_data::kFirstJackpotLamp; lamp < table1_data::kFirstJackpotLamp + 3;
           ++lamp)
        set_lamp(g, lamp, gfx::kLampShowB);
      // Level 2 selects 30,000,000 from kJackpots.
      p.jackpot_level() = 2;
      return true;
    default: return false;
  }
}

// The lock ladder's result for the new step.
void lock_award(Engine& e, uint16_t step) {
  GameState& g = e.g;
  Player p(g);
  switch (step) {
    case 1:
      if (g.mode_seconds == 0) start_mode(g, kModeCharm, 16, 59);
      break;
    case 2:
      // Step 2 locks the ball and moves slot 0 to (kLaneX, kLaneY), unless a ball is already
      // locked.
      if (p.ball_locked() != 1) {
        p.ball_locked() = 1;
        g.balls.ball_x[0] = kLaneX;
        g.balls.ball_y[0] = kLaneY;
      }
      break;
    case 3:
      start_mode(g, kModeFireball, 30, 59);
      // This is the starting total. Each kicker hit and each event_common_tail then adds 100,000.
      rules(e).mode2_total = kMillion;
      break;
    case 4:
      start_mode(g, kModeLightning, 31, 59);
      rules(e).mode3_total = 2 * kMillion;
      break;
    case 5: engine::add_to_score(g, 5 * kMillion); break;
    default: engine::add_to_score(g, 9 * kMillion); break;
  }
}

}  // namespace

// Every crystal shot outside CHARM adds to crystal_count, which feeds the CRYSTALBALLS bonus line.
void on_crystal_ball_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  if (charm_award(e, kCrystalCharmRow)) {
    event_common_tail(e);
    return;
  }
  engine::place_ball(g, kCrystalEjectX, kCrystalEjectY, kCrystalEjectVx, kCrystalEjectVy);
  engine::add_to_score(g, kCrystalAward);
  ++rules(e).crystal_count;
  Player p(g);
  if (!p.crystal_lit()) {
    engine::show_message(e, "HIT RAMP TO LITE CRYSTALBALL", engine::kFontMedium, style::kSlideLeft,
                         message_at(1));
  } else {
    const uint16_t s = p.crystal_step();
    // Once crystal_step passes 8, or when it sits at a step that crystal_award does not handle, a
    // lit shot pays 5,000,000 instead.
    if (s <= kLastCrystalAward && crystal_award(e, s)) {
      p.crystal_step() += 1;
      play_animation_a(e, s);
    } else {
      engine::add_to_score(g, kCrystalBeyondAward);
      engine::show_message(e, "5,000,000", engine::kFontMedium, style::kSlideLeft, message_at(1));
    }
  }
  // Lit or not, the hole leaves the crystal ball unlit.
  p.crystal_lit() = 0;
  set_lamp(g, table1_data::kCrystalLamp, gfx::kLampShowB);
  end_combo_shot(e, kComboCrystal);
  event_common_tail(e);
}

// The bonepile hole makes no CHARM check and no combo mark. With 2 ramps made and the kicker timer
// at 12, it pays 1,000,000 × 3 × 5 = 15,000,000 and plays animation 5. Even 255 ramps times 5 fits
// in uint32_t.
void on_bonepile_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table1Rules& r = rules(e);
  ++r.bonepile_count;
  engine::play_sound_effect(e, table1_data::kBonepileSound);
  const bool kicker_lately = r.top_kicker_timer != 0;
  play_animation_c(e, kFirstMillions + r.ramp_count, kicker_lately);
  engine::place_ball(g, kBonepileEjectX, kBonepileEjectY, kBonepileEjectVx, kBonepileEjectVy);
  uint32_t amount = kMillion * (r.ramp_count + 1u);
  if (kicker_lately) amount *= kTopKickerFactor;
  award(e, amount);
  g.trigger_cooldown = kHoleCooldown;
  event_common_tail(e);
}

void on_lock_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  gfx::draw_locked_ball(e.machine, e.gfx, kLockedBallX, kLockedBallY);
  if (charm_award(e, kCharmRow)) {
    event_common_tail(e);
    return;
  }
  Player p(g);
  // From the sixth shot on, the step stays at 6.
  if (p.lock_step() < kLastLockStep) p.lock_step() += 1;
  const uint16_t step = p.lock_step();
  lock_award(e, step);
  // play_animation_b gets a 0-based index, from 0 to 5.
  play_animation_b(e, step - 1);
  g.balls.ball_vx[0] = kLockEjectVx;
  g.balls.ball_vy[0] = kLockEjectVy;
  end_combo_shot(e, kComboLock);
  event_common_tail(e);
}

// Hits at cur_x of 145 or more are only the gate. A hole hit places the ball at its current point
// with velocity (40, 120). Under CHARM the handler returns without event_common_tail.
void on_jackpot_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  if (g.cur_x >= kGateFromX) {  // the one-way gate: a ball moving left passes
    engine::one_way_gate(g, engine::GatePasses::kLeftwards, 4, 2);
    g.trigger_cooldown = kGateCooldown;
    return;
  }
  gfx::draw_locked_ball(e.machine, e.gfx, kJackpotBallX, kJackpotBallY);
  engine::place_ball(g, g.cur_x, g.cur_y, kJackpotEjectVx, kJackpotEjectVy);
  if (charm_award(e, kCharmRow)) return;
  Player p(g);
  if (p.jackpot_lit()) {
    p.jackpot_lit() = 0;
    engine::wait_frames(e, kJackpotWaitFrames);
    engine::show_message(e, "JACKPOT!", engine::kFontLarge, style::kFountain, message_at(1));
    set_lamp(g, table1_data::kJackpotLamp, gfx::kLampShowB);
    // min keeps any level above 2 on the last jackpot.
    const uint32_t jackpot = kJackpots[std::min<uint16_t>(p.jackpot_level(), 2)];
    engine::add_to_score(g, jackpot);
    engine::update_score_display(e, jackpot);
    g.trigger_cooldown = kHoleCooldown;
    event_common_tail(e);
    return;
  }
  play_animation_c(e, kSwordBonus, false);
  engine::add_to_score(g, kMillion);
  end_combo_shot(e, kComboJackpot);  // no mode totals here
}

}  // namespace table1
