/*
 * Scores the ramp shots and the combos checked after each event. Every ramp shot starts the slide
 * sound, sets its bit in ramp_bits and combo_bits, adds to the ball's shot count and sets cooldown
 * 15. Ramp A pays 20,000 while the timer shot runs, otherwise its value. A value of 0 means the
 * extra ball is lit, so the shot sets shoot-again instead of paying. Ramp B pays its value, which
 * the double-ramp and ramp-ramp-scoop combos raise from 1000 to 5000 and 10000.
 */
#include "tables/table4/ramps.h"
#include "table4_data.h"

#include "engine/rate_sound.h"
#include "engine/state.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr uint32_t kTimerShotAward = 20000;
constexpr uint8_t kRampCooldown = 15;
constexpr uint16_t kDoubleRampsForAward = 10;
constexpr uint16_t kLeftRampTopValue = 10000;
constexpr uint16_t kLeftRampMiddleValue = 5000;
constexpr uint32_t kDoubleRampAward = 100000;
constexpr uint8_t kLeftRampRaisedBit = 1;
constexpr uint8_t kBothExtraBallBits = 3;

void ramp_shot(Engine& e, uint8_t bit) {
  start_slide(e, kSlideRate, kRampSlideEffect);
  Player p(e.g);
  p.ramp_bits() |= bit;
  p.combo_bits() |= bit;
  count_ramp_shot(e);
  e.g.trigger_cooldown = kRampCooldown;
}

void light_extra_ball(GameState& g) {
  Player p(g);
  // Needs both extra-ball bits (value 3) and no shoot-again already pending.
  if (p.extra_ball_bits() != kBothExtraBallBits || g.shoot_again_pending == 1) return;
  set_lamp(g, table4_data::kExtraBallLamp, kBlinking);
  set_lamp(g, table4_data::kRampA1000Lamp, kUnlit);
  set_lamp(g, table4_data::kTimerShotLamp, kUnlit);
  p.timer_shot_frames() = 0;
  // A zero ramp A value makes the next on_ramp_a grant the extra ball.
  p.ramp_a_value() = 0;
}

void pay_double_ramp(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  // Both ramp bits are cleared on each double, so the next double needs both ramps again.
  if (p.ramp_bits() != (kRightRampBit | kLeftRampBit)) return;
  p.ramp_bits() = 0;
  p.double_ramp_count() += 1;
  if (p.double_ramp_count() != kDoubleRampsForAward) return;
  p.double_ramp_count() = 0;
  // Every tenth double raises ramp B from 1000 or 5000 to 10000. Once ramp B is at 10000, a tenth
  // double pays 100,000 instead.
  if (p.ramp_b_value() <= 6000) {
    p.ramp_b_value() = kLeftRampTopValue;
    set_lamp(g, table4_data::kLeftRamp10000Lamp, kBlinking);
    set_lamp(g, table4_data::kLeftRamp5000Lamp, kLit);
    p.extra_ball_bits() |= kLeftRampRaisedBit;
  } else {
    award(e, kDoubleRampAward);
  }
}

void pay_ramp_ramp_scoop(GameState& g) {
  Player p(g);
  if (p.combo_bits() != (kRightRampBit | kLeftRampBit | kScoopBit)) return;
  p.combo_bits() = 0;
  // combo_bits are cleared either way, but only a ramp B of 1000 is raised to 5000.
  if (p.ramp_b_value() > 2000) return;
  p.ramp_b_value() = kLeftRampMiddleValue;
  set_lamp(g, table4_data::kLeftRamp1000Lamp, kLit);
  set_lamp(g, table4_data::kLeftRamp5000Lamp, kBlinking);
}

}  // namespace

void start_slide(Engine& e, uint16_t rate, uint8_t effect) {
  engine::start_rate_sweep(e.g, 0, rate, effect);
}

void count_ramp_shot(Engine& e) {
  uint16_t& count = rules(e).ramp_count;
  ++count;
  // The first shot lights kFirstCounterLamp and the sixteenth the last counter lamp. From the
  // seventeenth on, the count still grows for the bonus but lights no lamp.
  if (count <= kCounterLamps)
    set_lamp(e.g, table4_data::kFirstCounterLamp - 1 + count, kCounterLit);
}

void on_ramp_a(Engine& e, uint8_t) {
  GameState& g = e.g;
  ramp_shot(e, kRightRampBit);
  Player p(g);
  if (p.ramp_a_value() == 0) {
    g.shoot_again_pending = 1;
    return;
  }
  // The timer shot's 20,000 takes the place of ramp A's value; it is not added to it.
  award(e, p.timer_shot_frames() != 0 ? kTimerShotAward : p.ramp_a_value());
}

void on_ramp_b(Engine& e, uint8_t) {
  ramp_shot(e, kLeftRampBit);
  award(e, Player(e.g).ramp_b_value());
}

void event_common_tail(Engine& e) {
  light_extra_ball(e.g);
  pay_double_ramp(e);
  pay_ramp_ramp_scoop(e.g);
}

}  // namespace table4
