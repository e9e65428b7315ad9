/*
 * Handlers for the inlanes, the target bank, the outlanes and the one-way gate. An inlane arms the
 * kickback on its side and, when its inlane lamp is lit, spends that lamp to light a god symbol
 * through light_symbol. An outlane fires an armed kickback or otherwise only plays the drain
 * sound. A full set of targets 1 to 3 pays a million, counts a bank, lights ball 1's lock unless
 * ball 1 is locked, and relights the inlanes, which can then light further symbols. Most handlers
 * set the leave cooldown; a repeat target hit and the gate set the hold cooldown.
 */
#include "tables/table3/lanes.h"

#include "engine/ball_moves.h"
#include "engine/messages.h"
#include "graphics/dot_fonts.h"
#include "table3_data.h"
#include "tables/table3/player_state.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

constexpr int16_t kRightSideFromX = 145;
constexpr int16_t kLeftOutlaneMaxX = 140;
constexpr uint8_t kKickbackFrames = 8;
constexpr uint32_t kTargetAward = 10'000;
constexpr uint32_t kSetAward = 1'000'000;
constexpr uint32_t kKickbackAward = 20'000;
constexpr int kFirstSymbols = 4;

// The ball is relaunched at x with vx, keeping its y and going up at -450. flash_lamp is flashed
// and armed_lamp is turned off.
struct Kickback {
  int16_t x, vx;
  int flash_lamp, armed_lamp;
};
constexpr Kickback kLeftKickback{36, 2, 10, table3_data::kLeftKickbackLamp};
constexpr Kickback kRightKickback{245, 0, 11, table3_data::kRightKickbackLamp};

void fire_kickback(Engine& e, const Kickback& k) {
  GameState& g = e.g;
  engine::place_ball(g, k.x, g.cur_y, k.vx, -450);
  engine::start_hit_lamp_flash(g, uint8_t(k.flash_lamp), kLit, kKickbackFrames);
  set_lamp(g, k.armed_lamp, kUnlit);
  g.sound_request = table3_data::kKickbackSound;
  award(e, kKickbackAward);
}

void complete_target_set(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  // Only targets 1 to 3 make up a set and are reset by one. Target 0 keeps its lamp and flag.
  for (int i = 1; i <= 3; ++i) {
    p.target_hit(i) = 0;
    set_lamp(g, table3_data::kFirstTargetLamp + i, kUnlit);
  }
  g.sound_request = table3_data::kTargetSound;
  engine::add_to_score(g, kSetAward);
  p.banks_completed() += 1;
  if ((p.locked_balls() & 1) == 0) {
    p.lock1_lit() = 1;
    set_lamp(g, table3_data::kLock1Lamp, kBlinking);
    engine::show_message(e, "BALL 1 LOCK IS LIT", engine::kFontMedium, style::kBreakUp,
                         message_at(80));
  }
  // The left inlane always blinks again. The right inlane lights only if the left one was still
  // uncollected from the previous set.
  set_lamp(g, table3_data::kLeftInlaneLamp, kBlinking);
  if (p.left_inlane_lit()) {
    set_lamp(g, table3_data::kRightInlaneLamp, kBlinking);
    p.right_inlane_lit() = 1;
  }
  p.left_inlane_lit() = 1;
}

}  // namespace

void light_symbol(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  // The lamp index uses the count before it is raised, so the first symbol blinks kFirstSymbolLamp
  // + 0. At most four can be lit before collect_symbol resets the count.
  if (p.symbol_lit() == 0 && p.symbols_lit() < kFirstSymbols) {
    p.symbol_lit() = 1;
    set_lamp(g, table3_data::kFirstSymbolLamp + p.symbols_lit(), kBlinking);
    p.symbols_lit() += 1;
    engine::show_message(e, "A GREEK GOD SYMBOL IS LIT", engine::kFontMedium, style::kSlideLeft,
                         message_at(2));
    gfx::append_dots_medium(e.gfx, "HIT SYMBOL HOLE TO COLLECT", message_at(18, 4));
  }
  // The cooldown is set even when no symbol could be lit.
  g.trigger_cooldown = kLeaveCooldown;
}

void on_inlane(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  const bool right = g.cur_x >= kRightSideFromX;
  set_lamp(g, right ? table3_data::kRightKickbackLamp : table3_data::kLeftKickbackLamp, kBlinking);
  (right ? p.right_kickback_armed() : p.left_kickback_armed()) = 1;
  uint8_t& lit = right ? p.right_inlane_lit() : p.left_inlane_lit();
  if (lit) {
    lit = 0;
    set_lamp(g, right ? table3_data::kRightInlaneLamp : table3_data::kLeftInlaneLamp, kUnlit);
    light_symbol(e);
  }
  g.trigger_cooldown = kLeaveCooldown;
}

void on_inlane_guard(Engine& e, uint8_t) { e.g.trigger_cooldown = kLeaveCooldown; }

void on_target_bank(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  // Colours 0xF9 to 0xFC become target indexes 0 to 3.
  const int i = colour - 0xF9;
  if (p.target_hit(i)) {
    // A target that is already lit scores nothing and only gets the hold cooldown.
    g.trigger_cooldown = kHoldCooldown;
    return;
  }
  set_lamp(g, table3_data::kFirstTargetLamp + i, kLit);
  p.target_hit(i) = 1;
  // The set is completed before the 10,000 target award, so the completing hit scores both.
  if (p.target_hit(1) && p.target_hit(2) && p.target_hit(3)) complete_target_set(e);
  award(e, kTargetAward);
  g.sound_request = table3_data::kTargetSound;
  g.trigger_cooldown = kLeaveCooldown;
}

void on_outlane(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  // The outlane side is chosen by x: 140 or less is the left one.
  const bool left = g.cur_x <= kLeftOutlaneMaxX;
  uint8_t& armed = left ? p.left_kickback_armed() : p.right_kickback_armed();
  if (armed) {
    armed = 0;
    fire_kickback(e, left ? kLeftKickback : kRightKickback);
  } else {
    g.sound_request = table3_data::kDrainSound;
  }
  g.trigger_cooldown = kLeaveCooldown;
}

void on_gate_left(Engine& e, uint8_t) {
  GameState& g = e.g;
  engine::one_way_gate(g, engine::GatePasses::kLeftwards, 50, 3);
  g.trigger_cooldown = kHoldCooldown;
}

}  // namespace table3
