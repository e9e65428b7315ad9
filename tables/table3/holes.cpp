/*
 * Rules for the three holes that hold the ball, the right loop and the sword hole's mystery spin.
 * A hole's first call sets its hold counter in Table3Rules and scores it. Each later call while
 * that counter is nonzero counts it down, fires rules at set values and calls hold_ball, and the
 * ball is released when the counter reaches zero. The right loop sets right_loop_made, which the
 * next symbol-hole hold uses up to lock ball 2 or advance the timer. At the sword hole, the
 * monster check runs once, the mystery picks are then spun and the last pick is given, with a
 * million paid when it cannot be given.
 */
#include "tables/table3/holes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/messages.h"
#include "graphics/dot_fonts.h"
#include "table3_data.h"
#include "tables/table3/lanes.h"
#include "tables/table3/player_state.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

constexpr int16_t kLoopFromX = 146;
constexpr int16_t kLaneX = 297, kLaneY = 346;
constexpr int16_t kUpperLeftX = 78, kUpperLeftY = 69, kUpperLeftVx = 165, kUpperLeftVy = 111;
constexpr int16_t kSymbolEjectX = 235, kSymbolEjectY = 91, kSymbolEjectVx = 180;
constexpr uint8_t kLoopCooldown = 2;
constexpr uint32_t kHoleAward = 20'000;
constexpr uint32_t kMinotaurRaise = 100'000;
constexpr uint32_t kGodsBonus = 10'000'000;
constexpr uint16_t kMinotaurHold = 50;
constexpr uint16_t kMinotaurAwardAt = 45;
constexpr uint16_t kSwordHold = 390;
constexpr uint16_t kSlayAt = 380;
constexpr uint16_t kAfterSlaying = 29;
constexpr uint16_t kAwardAt = 152;
constexpr uint16_t kAfterAward = 80;
constexpr uint16_t kSymbolHold = 30;
constexpr uint16_t kMaxTimerSetting = 89;

// A ball released here is given a fixed position and velocity, its hole lamp is turned off and the
// trigger gets the leave cooldown.
void eject_upper_left(GameState& g, int lamp) {
  place_ball(g, kUpperLeftX, kUpperLeftY, kUpperLeftVx, kUpperLeftVy);
  g.sound_request = table3_data::kHoleSound;
  set_lamp(g, lamp, kUnlit);
  g.trigger_cooldown = kLeaveCooldown;
}

void put_in_lane(GameState& g, int lamp) {
  place_ball(g, kLaneX, kLaneY, 0, 0);
  set_lamp(g, lamp, kUnlit);
  g.trigger_cooldown = kLeaveCooldown;
}

// A ball in slot 1 or 2 means more than one ball is in play.
bool multiball(const GameState& g) { return g.balls.ball_active[1] || g.balls.ball_active[2]; }

// --- Minotaur hole and right loop ----------------------------------------------------------

void minotaur_award(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  // The branches are tried in order. A lit lock during multiball is only cancelled. Otherwise, a
  // lit lock locks ball 1 but leaves lock1_lit set, so the release below sends the ball to the
  // lane. At quest stage 3, with mode_seconds at zero, the Minotaur mode starts.
  if (p.lock1_lit() && multiball(g)) {
    set_lamp(g, table3_data::kLock1Lamp, kUnlit);
    p.lock1_lit() = 0;
  } else if (p.lock1_lit()) {
    set_lamp(g, table3_data::kLock1Lamp, kUnlit);
    engine::show_message(e, "BALL 1 LOCKED", engine::kFontLarge, style::kBreakUp, message_at(80));
    p.locked_balls() |= 1;
  } else if (p.quest_stage() == 3 && g.mode_seconds == 0) {
    start_mode(g, kMinotaurMode);
    set_lamp(g, table3_data::kHuntLamp, kBlinking);
    set_lamp(g, table3_data::kMinotaurLamp, kUnlit);
  } else {
    // The award is raised before it is paid. With the starting value of 400,000, the first payout
    // is 500,000 and the next is 600,000.
    const uint32_t amount = p.minotaur_award() + kMinotaurRaise;
    p.minotaur_award() = amount;
    engine::show_message(e, ten_digits(g, amount), engine::kFontLargeAt, style::kBreakUp,
                         message_at(100, 41));
    award(e, amount);
  }
}

void shot_minotaur_hole(Engine& e) {
  GameState& g = e.g;
  Table3Rules& r = rules(e);
  // The first call sets the hold to 50. Each later call subtracts one, so the award fires on the
  // fifth later call, when the hold reaches 45.
  if (r.minotaur_hold == 0) {
    g.sound_request = table3_data::kHoleSound;
    Player(g).shot_bits() |= kMinotaurShot;
    ++r.minotaur_hole_count;
    r.minotaur_hold = kMinotaurHold;
  } else if (--r.minotaur_hold == kMinotaurAwardAt) {
    minotaur_award(e);
  }
  if (r.minotaur_hold != 0) {
    hold_ball(g, table3_data::kMinotaurHoleLamp);
  } else if (Player p(g); p.lock1_lit()) {
    p.lock1_lit() = 0;
    put_in_lane(g, table3_data::kMinotaurHoleLamp);
  } else {
    eject_upper_left(g, table3_data::kMinotaurHoleLamp);
  }
}

void shot_right_loop(Engine& e) {
  rules(e).right_loop_made = 1;
  Player(e.g).shot_bits() |= kLoopShot;
  e.g.trigger_cooldown = kLoopCooldown;
}

// True when ball 2 was locked: the symbol hole's handling ends.
bool award_lock_or_timer(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  Table3Rules& r = rules(e);
  // right_loop_made is cleared on every path, so one loop serves only one symbol-hole visit.
  r.right_loop_made = 0;
  if (p.lock2_lit()) {
    p.lock2_lit() = 0;
    set_lamp(g, table3_data::kLock2Lamp, kUnlit);
    engine::show_message(e, "BALL 2 LOCKED", engine::kFontLarge, style::kHold, message_at(80));
    // The unlock hint appears only when ball 1 is already locked, so both balls are now held.
    if (p.locked_balls() == 1)
      gfx::append_dots_medium(e.gfx, "SHOOT PEGASUS TO UNLOCK", message_at(98, 18));
    p.locked_balls() |= 2;
    // The hold ends at once. Returning true stops shot_symbol_hole before its own release, since
    // put_in_lane has already placed the ball.
    r.symbol_hold = 0;
    put_in_lane(g, table3_data::kSymbolHoleLamp);
    return true;
  }
  // The setting rises in steps of 10 while it is at most 89. From the start value of 20 it climbs
  // to 90 and then stops.
  if (p.timer_setting() <= kMaxTimerSetting) {
    engine::show_message(e, "NEXT TIMER NOW", engine::kFontMedium, style::kSlideLeft,
                         message_at(45));
    p.timer_setting() += 10;
    gfx::append_dots_large(e.gfx, ten_digits(g, p.timer_setting()), message_at(62, 0));
  }
  return false;
}

// --- Sword hole ------------------------------------------------------------------------------

struct Slaying {
  uint16_t stage, mode;
  const char* message;
  uint32_t award;
};
// A row applies only when both the quest stage and the running mode match. Slaying moves the stage
// to the next row's stage.
constexpr std::array<Slaying, 3> kSlayings{{
    {3, kMinotaurMode, "MINOTAUR IS DEAD", 2'000'000},
    {4, kCyclopsMode, "CYCLOPS IS DEAD", 5'000'000},
    {5, kFuriesMode, "FURIES ARE DEAD", 5'000'000},
}};

constexpr int kSpinChanges = 23;
// Builds 23 spin times from 374 down to 176, 9 apart. The two trailing 500s are never reached,
// because the hold starts at 390 and only counts down. spin_step therefore stops at 23 and never
// indexes past the array.
constexpr std::array<uint16_t, kSpinChanges + 2> make_spin_times() {
  std::array<uint16_t, kSpinChanges + 2> t{};
  for (int i = 0; i < kSpinChanges; ++i) t[size_t(i)] = uint16_t(374 - 9 * i);
  t[kSpinChanges] = t[kSpinChanges + 1] = 500;
  return t;
}
constexpr auto kSpinTimes = make_spin_times();

constexpr std::array<const char*, 20> kMysteryNames{
    "LITE SYMBOL",    "DUAL BALL",      "5 MILLION",     "3 MILLION",   "1 MILLION",
    "EXTRABALL",      "ADV MULTIPLIER", "LITE JACKPOT",  "?????????",   "MAX MULTIPLIER",
    "100,000",        "50,000",         "1 MILLION",     "LITE SYMBOL", "NOTHING",
    "ADV MULTIPLIER", "100,000",        "ADVANCE TIMER", "50,000",      "1 MILLION"};
// The index of a 1,000,000 entry; it is shown and paid when the chosen award is refused.
constexpr uint8_t kMillionPick = 4;

void show_pit(Engine& e, uint8_t pick) {
  engine::show_message(e, "PIT", engine::kFontLarge, style::kBreakUp, message_at(130));
  gfx::append_dots_medium(e.gfx, kMysteryNames[pick], message_at(146, 80));
}

// Only the first matching row is used. Setting sword_hold to 29 releases the ball 29 calls later,
// and that count is below every spin time and kAwardAt, so no mystery runs after a slaying.
bool slay_monster(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  for (const Slaying& s : kSlayings) {
    if (p.quest_stage() != s.stage || g.mode != s.mode) continue;
    g.sound_request = table3_data::kSlaySound;
    end_mode(g);
    p.quest_stage() = uint16_t(s.stage + 1);
    engine::show_message(e, s.message, engine::kFontMedium, style::kSlideLeft, message_at(100));
    award(e, s.award);
    set_lamp(g, table3_data::kHuntLamp, kUnlit);
    rules(e).sword_hold = kAfterSlaying;
    return true;
  }
  return false;
}

// A second ball up the plunger lane, in the first free slot of 0-2.
void dual_ball(GameState& g) {
  engine::BallState& b = g.balls;
  // When all three slots are active, nothing happens, although give_mystery still reports success.
  for (size_t s = 0; s < 3; ++s) {
    if (b.ball_active[s]) continue;
    b.ball_active[s] = 1;
    b.ball_x[s] = 297;
    b.ball_y[s] = 246;
    b.ball_vx[s] = 0;
    b.ball_vy[s] = -600;
    b.ball_level[s] = 0;
    return;
  }
}

// Gives the award; false when it cannot be given.
bool give_mystery(Engine& e, uint8_t pick) {
  GameState& g = e.g;
  Player p(g);
  Table3Rules& r = rules(e);
  switch (pick) {
    case 0:
    case 13:
      // A refused award returns false, and mystery then pays 1,000,000 in its place.
      if (p.symbol_lit()) return false;
      light_symbol(e);
      return true;
    case 1:
      if (g.balls.ball_active[1]) return false;
      dual_ball(g);
      return true;
    case 2:
    case 8: award(e, 5'000'000); return true;
    case 3: award(e, 3'000'000); return true;
    case 4:
    case 12:
    case 19: award(e, 1'000'000); return true;
    case 5:
      if (g.shoot_again_pending) return false;
      g.shoot_again_pending = 1;
      set_lamp(g, table3_data::kExtraBallLamp, kLit);
      return true;
    case 6:
    case 15:
      if (p.bonus_multiplier() >= kMaxMultiplier) return false;
      p.bonus_multiplier() += 1;
      set_lamp(g, table3_data::kMultiplierLampBelow + p.bonus_multiplier(), kLit);
      return true;
    case 7:
      if (r.jackpot_lit) return false;
      r.jackpot_lit = 1;
      set_lamp(g, table3_data::kJackpotLamp, kBlinking);
      return true;
    case 9:
      if (p.bonus_multiplier() >= kMaxMultiplier) return false;
      p.bonus_multiplier() = kMaxMultiplier;
      for (int lamp = 5; lamp <= 8; ++lamp) set_lamp(g, lamp, kLit);
      return true;
    case 10:
    case 16: award(e, 100'000); return true;
    case 11:
    case 18: award(e, 50'000); return true;
    case 17:
      if (p.timer_setting() > kMaxTimerSetting) return false;
      p.timer_setting() += 10;
      return true;
    // Covers index 14 and any index outside the cases above.
    default: return true;  // NOTHING
  }
}

void mystery(Engine& e) {
  GameState& g = e.g;
  Table3Rules& r = rules(e);
  const auto& b = g.balls.ball_active;
  // The spin and the award run only with no mode active and at most one ball in play. Otherwise
  // the hold simply counts down to release.
  if (g.mode != 0 || (b[0] != 0) + (b[1] != 0) + (b[2] != 0) > 1) return;
  // Each spin time reached copies mystery_counter into the pick and shows it, so the pick in force
  // when the hold reaches kAwardAt is the one taken at 176.
  if (r.sword_hold == kSpinTimes[r.spin_step]) {
    g.sound_request = table3_data::kSpinSound;
    ++r.spin_step;
    r.mystery_pick = r.mystery_counter;
    show_pit(e, r.mystery_pick);
  } else if (r.sword_hold == kAwardAt) {
    // At 152 the hold jumps to 80, so the ball stays for 80 more calls after the award.
    r.sword_hold = kAfterAward;
    if (!give_mystery(e, r.mystery_pick)) {
      r.mystery_pick = kMillionPick;
      show_pit(e, kMillionPick);
      award(e, 1'000'000);
    }
  }
}

// --- Symbol hole -----------------------------------------------------------------------------

void collect_symbol(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  p.symbol_lit() = 0;
  g.sound_request = table3_data::kSymbolSound;
  // light_symbol has already advanced symbols_lit, so minus one selects the lamp it set blinking.
  // After the first symbol, for example, this lights kFirstSymbolLamp + 0 steadily.
  set_lamp(g, table3_data::kFirstSymbolLamp - 1 + p.symbols_lit(), kLit);
  engine::show_message(e, "SYMBOL IS LIT", engine::kFontMedium, style::kBreakUp, message_at(15));
  // The fourth collection resets the count and the lamps. The bonus is 10,000,000 times the number
  // of bonuses so far, capped at 4: the second pays 20,000,000, and the fifth and later ones pay
  // 40,000,000.
  if (p.symbols_lit() < 4) return;
  p.symbols_lit() = 0;
  for (int i = 0; i < 4; ++i) set_lamp(g, table3_data::kFirstSymbolLamp + i, kUnlit);
  engine::show_message(e, "GREEK GODS BONUS", engine::kFontLarge, style::kFlag, message_at(15));
  p.gods_bonus_count() += 1;
  award(e, kGodsBonus * std::min<uint32_t>(p.gods_bonus_count(), 4));
}

}  // namespace

void on_minotaur_or_loop(Engine& e, uint8_t) {
  // Colour 0xF4 is split by the ball's x: 146 and above is the right loop.
  if (e.g.cur_x >= kLoopFromX) {
    shot_right_loop(e);
  } else {
    shot_minotaur_hole(e);
  }
}

void shot_sword_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table3Rules& r = rules(e);
  if (r.sword_hold == 0) {
    award(e, kHoleAward);
    Player(g).shot_bits() |= kSwordShot;
    ++r.sword_hole_count;
    g.sound_request = table3_data::kHoleSound;
    r.sword_hold = kSwordHold;
    r.spin_step = 0;
  } else if (--r.sword_hold != kSlayAt || !slay_monster(e)) {
    mystery(e);
  }
  if (r.sword_hold != 0) {
    hold_ball(g, table3_data::kSwordHoleLamp);
  } else {
    eject_upper_left(g, table3_data::kSwordHoleLamp);
  }
}

void shot_symbol_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table3Rules& r = rules(e);
  Player p(g);
  if (r.symbol_hold == 0) {
    award(e, kHoleAward);
    ++r.symbol_hole_count;
    g.sound_request = table3_data::kHoleSound;
    r.symbol_hold = kSymbolHold;
  } else {
    --r.symbol_hold;
    // A loop made beforehand takes priority over collecting a lit symbol. Both checks clear their
    // own flag, so each acts at most once per hold.
    if (r.right_loop_made) {
      if (award_lock_or_timer(e)) return;
    } else if (p.symbol_lit()) {
      collect_symbol(e);
    }
  }
  if (r.symbol_hold != 0) {
    hold_ball(g, table3_data::kSymbolHoleLamp);
  } else {
    // After the 30-call hold, the ball leaves moving right along x, with no vertical speed.
    place_ball(g, kSymbolEjectX, kSymbolEjectY, kSymbolEjectVx, 0);
    g.sound_request = table3_data::kHoleSound;
    set_lamp(g, table3_data::kSymbolHoleLamp, kUnlit);
    g.trigger_cooldown = kLeaveCooldown;
  }
}

// Only the counters and lamps are reset; the ball is not placed.
void clear_holds(Engine& e) {
  Table3Rules& r = rules(e);
  r.minotaur_hold = r.sword_hold = r.symbol_hold = 0;
  for (const int lamp :
       {table3_data::kSwordHoleLamp, table3_data::kMinotaurHoleLamp, table3_data::kSymbolHoleLamp})
    set_lamp(e.g, lamp, kUnlit);
}

}  // namespace table3
