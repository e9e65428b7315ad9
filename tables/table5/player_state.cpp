/*
 * Builds the start and attract lamp tables and the start PlayerBlock at compile time, and holds
 * the set-marking and bumper-value steps that the lanes and target banks share.
 */
#include "tables/table5/player_state.h"
#include "table5_data.h"

#include <algorithm>
#include <array>

#include "engine/score_display.h"

namespace table5 {
namespace {

using engine::LampRun;

// Lamp 43, the gate's lamp, is left out here because the start-up sets it.
constexpr LampRun kStartLamps[] = {
    {1, 42, kUnlit},
    {5, 5, kLit},
    {44, 45, kUnlit},
    {51, 57, kPoolBallOut},
};

constexpr LampRun kAttractLamps[] = {
    {1, 11, kBlinking}, {23, 42, kBlinking}, {51, 51, 10}, {52, 52, 15}, {53, 53, 20},
    {54, 54, 25},       {55, 55, 30},        {56, 56, 35}, {57, 57, 40},
};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      Player p(b);
      p.bonus_multiplier() = 1;
      p.bumper_value() = 100;
      for (uint8_t& lane : p.right_lane_states()) lane = kUnlit;
      for (uint8_t& lane : p.top_lane_states()) lane = kUnlit;
    });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

SetMark mark_in_set(GameState& g, std::span<uint8_t> set, int i, int first_lamp, uint8_t marked,
                    uint8_t unmarked) {
  uint8_t& member = set[size_t(i)];
  if (member == marked) {
    g.trigger_cooldown = kHoldCooldown;
    return SetMark::kAlreadyMarked;
  }
  set_lamp(g, first_lamp + i, kLit);
  member = marked;
  g.trigger_cooldown = kLeaveCooldown;
  // Four lanes with three lit: lighting the fourth leaves no unmarked member, so all four go back
  // to unmarked with their lamps out, and the caller gets kSetMade.
  if (std::find(set.begin(), set.end(), unmarked) != set.end()) return SetMark::kMarked;
  for (size_t k = 0; k < set.size(); ++k) {
    set[k] = unmarked;
    set_lamp(g, first_lamp + int(k), kUnlit);
  }
  return SetMark::kSetMade;
}

void raise_bumper_value(GameState& g) {
  Player p(g);
  // From 100 a raise gives 200 and lights lamp kBumperValueLampBelow + 2, with the lower lamps
  // left lit; at 400 nothing changes.
  if (p.bumper_value() >= kMaxBumperValue) return;
  p.bumper_value() += kBumperValueStep;
  set_lamp(g, table5_data::kBumperValueLampBelow + int(p.bumper_value() / kBumperValueStep), kLit);
}

}  // namespace table5
