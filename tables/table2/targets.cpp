/*
 * Handles the target bank, the space station, the fleet target and the return lanes, all through
 * per-player fields in the PlayerBlock. The lanes and the fleet form a chain: closing both
 * return-lane entries arms the fleet target, which then pays 3,000,000 once. Each lane's exit
 * sends the ball to the top and reopens that side's entry. Completing the four-target bank pays
 * 1,000,000; the first completion opens the station and later ones raise the bonus multiplier.
 * Station shots count toward an extra ball and then a warp bonus.
 */
#include "tables/table2/targets.h"

#include <array>
#include <string>

#include "engine/score_display.h"
#include "table2_data.h"
#include "tables/table2/awards.h"
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

constexpr uint8_t kFirstBankColour = 0xF3;
constexpr uint8_t kCooldown = 15;
constexpr uint8_t kLaneCooldown = 20;
constexpr uint16_t kMaxMultiplier = 5;
constexpr std::array<uint8_t, 5> kFleetLamps{32, 33, 34, 29, 22};
// Return lanes by side (0 left, 1 right): entry and exit lamps.
constexpr std::array<uint8_t, 2> kEntryLamp{25, 26};
constexpr std::array<uint8_t, 2> kExitLamp{27, 28};
constexpr uint8_t kRightEntryColour = 0xCC;
constexpr uint8_t kLeftExitColour = 0xCE;

void fleet_lamps(GameState& g, uint8_t state) {
  for (const uint8_t lamp : kFleetLamps) set_lamp(g, lamp, state);
}

// The three lamps of bank target t.
void set_bank_lamps(GameState& g, int t, std::array<uint8_t, 3> states) {
  for (size_t k = 0; k < states.size(); ++k) set_lamp(g, kFirstBankLamps[k] + t, states[k]);
}

void throw_to_top(GameState& g) { place_ball(g, 201, 20, 40, 0); }

// The station text of a shot count n; extra points paid with it.
std::string station_text(uint16_t n, uint32_t& extra, GameState& g) {
  // Example: counts 1-4 show "1 OF 5" to "4 OF 5", and count 5 lights the extra ball. Counts 6-12
  // show "1 OF 8" to "7 OF 8", count 13 pays 10,000,000, and each later count pays 1,000,000.
  if (n <= 4) return std::string(1, char('0' + n)) + " OF 5 FOR EXTRABALL";
  if (n == 5) {
    set_lamp(g, table2_data::kExtraBallLamp, kBlinking);
    g.shoot_again_pending = 1;
    return "EXTRA BALL";
  }
  // Here n - 5 is at most 7, so one digit always suffices.
  if (n <= 12) return std::string(1, char('0' + n - 5)) + " OF 8 FOR WARP BONUS";
  if (n == 13) {
    extra = 10'000'000;
    return "SPACE STATION WARP - 10 MILL";
  }
  extra = 1'000'000;
  return "SPACE STATION BONUS - 1 MILL";
}

}  // namespace

void on_target_bank(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  const int t = colour - kFirstBankColour;  // target i - 1
  // A target that is already down scores nothing and only gets the one-frame cooldown.
  if (p.bank_hit(t) == 1) {
    g.trigger_cooldown = 1;
    return;
  }
  sound(g, table2_data::kTargetSound);
  // For target t, lamps 5+t and 9+t are set lit and lamp 39+t unlit. Example: target 2 lights
  // lamps 7 and 11 and unlights 41.
  set_bank_lamps(g, t, {kLit, kLit, kUnlit});
  p.bank_hit(t) = 1;
  bool complete = true;
  for (int j = 0; j < kBankTargets; ++j) complete = complete && p.bank_hit(j) == 1;
  if (!complete) {
    award(e, 10'000);
    g.trigger_cooldown = kCooldown;
    return;
  }
  // All four hits are cleared and the lamps go back to the start pattern: 5-8 unlit, 9-12
  // blinking, 39-42 lit.
  for (int j = 0; j < kBankTargets; ++j) {
    p.bank_hit(j) = 0;
    set_bank_lamps(g, j, {kUnlit, kBlinking, kLit});
  }
  award(e, 1'000'000);
  p.bank_completions() += 1;
  // Every completion holds the targets off a while, so the next bank starts unlit.
  g.trigger_cooldown = kCooldown;
  // The first completion opens the station and leaves the multiplier unchanged. Each later
  // completion raises the multiplier by one up to 5; once it is at 5, a completion adds only
  // 10,000 more.
  if (p.bank_completions() == 1) {
    p.station_state() = 1;
    set_lamp(g, table2_data::kStationLamp, kUnlit);
    message(e, "STATION IS NOW OPEN", kFontMedium, style::kBreakUp, 15);
    return;
  }
  if (p.bonus_multiplier() >= kMaxMultiplier) {
    award(e, 10'000);
    return;
  }
  p.bonus_multiplier() += 1;
  // The multiplier is at most 5 here, so one digit suffices: going from 2 to 3 shows "3X".
  const char text[] = {char('0' + p.bonus_multiplier()), 'X', 0};
  message(e, text, kFontLarge, style::kWaveLeft, 15);
}

void on_space_station(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  // State 0 ignores the hit entirely, with no sound and no cooldown. State 2 sets the jackpot to
  // the maximum and drops back to 1.
  if (p.station_state() == 0) return;
  sound(g, table2_data::kStationSound);
  if (p.station_state() == 2) {
    message(e, "JACKPOT SET TO MAX", kFontMedium, style::kBreakUp, 15);
    p.jackpot_value() = kJackpotMax;
    p.station_state() = 1;
    g.trigger_cooldown = kCooldown;
    throw_to_top(g);
    return;
  }
  throw_to_top(g);
  engine::add_to_score(g, 50'000);
  p.station_count() += 1;
  ++rules(e).station_shots;
  uint32_t extra = 0;
  // Reaching count 5 also lights the extra ball and sets shoot_again_pending. Counts 13 and above
  // report their extra points through extra.
  const std::string text = station_text(p.station_count(), extra, g);
  message(e, text, kFontMedium, style::kSlideRight, 15);
  engine::add_to_score(g, extra);
  g.trigger_cooldown = kCooldown;
  // The points went straight to the score without a redraw flag, so the display is updated here.
  engine::update_score_display(e, engine::player_score(g));
}

void on_fleet_target(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  ++rules(e).fleet_hits;
  sound(g, table2_data::kFleetSound);
  // Only an armed fleet pays. An unarmed hit still counts in fleet_hits, sounds and gets the
  // cooldown.
  if (p.fleet_armed() == 1) {
    message(e, "INVADING FLEET BONUS - 3MIL", kFontMedium, style::kRise, 15);
    award(e, 3'000'000);
    p.fleet_armed() = 0;
    fleet_lamps(g, kUnlit);
  }
  g.trigger_cooldown = kCooldown;
}

void on_return_lane_entry(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  // Only 0xCC counts as the right entry; the other colour in this row's range, 0xCD, is treated as
  // left.
  const int side = colour == kRightEntryColour ? 1 : 0;
  if (p.lane_entry_open(side) == 0) return;
  sound(g, table2_data::kLaneEntrySound);
  p.lane_entry_open(side) = 0;
  set_lamp(g, kEntryLamp[side], kLit);
  p.lane_exit_armed(side) = 1;
  set_lamp(g, kExitLamp[side], kUnlit);
  // Example: the left entry was passed earlier and now the right one is, so lane_entry_open(0) is
  // 0 and the fleet starts blinking.
  if (p.lane_entry_open(1 - side) == 0) {
    p.fleet_armed() = 1;
    fleet_lamps(g, kBlinking);
  }
}

void on_return_lane_exit(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Player p(g);
  // Only 0xCE counts as the left exit; 0xCF is treated as right.
  const int side = colour == kLeftExitColour ? 0 : 1;
  if (p.lane_exit_armed(side) == 0) return;
  sound(g, table2_data::kLaneExitSound);
  p.lane_exit_armed(side) = 0;
  set_lamp(g, kExitLamp[side], kLit);
  // The exit sends the ball to the top and reopens its entry with a blinking lamp. An armed fleet
  // stays armed until it is hit.
  throw_to_top(g);
  set_lamp(g, kEntryLamp[side], kBlinking);
  g.trigger_cooldown = kLaneCooldown;
  p.lane_entry_open(side) = 1;
}

}  // namespace table2
