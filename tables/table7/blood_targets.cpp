/*
 * Handles the five blood targets, colours 0xFA-0xFE, which map to indices 0-4 of the player's
 * blood_hit flags. A new hit marks its target and pays 10,000. The hit that completes all five
 * pays the 1,000,000 bank award instead, clears the flags, relights the to-hit lamps and adds one
 * to the ghost bonus count. If blood_lit is 1, that hit also pays 10,000,000.
 */
#include "tables/table7/blood_targets.h"

#include "engine/player_block.h"
#include "engine/state.h"
#include "table7_data.h"
#include "tables/table7/awards.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

constexpr uint8_t kFirstBloodColour = 0xFA;
constexpr int kTargets = 5;
constexpr uint8_t kBankShown = 1;
constexpr uint32_t kTargetAward = 10'000;
constexpr uint32_t kBankAward = 1'000'000;
constexpr uint32_t kBloodAward = 10'000'000;

bool bank_complete(Player p) {
  for (int i = 0; i < kTargets; ++i)
    if (p.blood_hit(i) == 0) return false;
  return true;
}

void complete_bank(Engine& e, Player p) {
  GameState& g = e.g;
  for (int i = 0; i < kTargets; ++i) {
    p.blood_hit(i) = 0;
    // The target lamps go to state 1 for the completed bank, while the to-hit lamps pulse for the
    // next bank.
    set_lamp(g, table7_data::kBloodTargetLamp + i, kBankShown);
    set_lamp(g, table7_data::kBloodToHitLamp + i, kPulse);
  }
  count_ghost_bonus(g);
  engine::add_to_score(g, kBankAward);
  if (p.blood_lit() == 1) {
    p.blood_lit() = 0;
    say(e, "TEN MILLION POINTS", style::kRise);
    engine::add_to_score(g, kBloodAward);
  }
}

}  // namespace

void on_blood_target(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  const int i = colour - kFirstBloodColour;
  // A repeat hit on a marked target scores nothing and sets only the short cooldown.
  if (p.blood_hit(i) == 1) {
    g.trigger_cooldown = kShortCooldown;
    return;
  }
  set_lamp(g, table7_data::kBloodTargetLamp + i, kHit);
  set_lamp(g, table7_data::kBloodToHitLamp + i, kOff);
  p.blood_hit(i) = 1;
  if (bank_complete(p)) {
    complete_bank(e, p);
  } else {
    engine::add_to_score(g, kTargetAward);
  }
  show_score(e);
  sound(g, table7_data::kTargetSound);
  g.trigger_cooldown = kCooldown;
}

}  // namespace table7
