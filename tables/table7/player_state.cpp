/*
 * Builds at compile time the tables a player's game and the attract scroll start from. The
 * PlayerBlock start is the start lamp runs plus the jackpot and bumper values. The attract
 * LampTable is sprite lamps 1-14 at 3 plus pulse phases for the palette lamps. At start-up,
 * mark_fourth_player_record then edits player 4's saved record in place.
 */
#include "tables/table7/player_state.h"
#include "table7_data.h"

#include <array>

namespace table7 {
namespace {

using engine::LampRun;

// Runs of lamps that start in one state, as first lamp, last lamp and state.
constexpr LampRun kStartLamps[] = {
    {1, 4, 1},      {5, 8, kLaneUnlit},   {9, 14, 3},     {51, 53, kOff}, {54, 58, kSlowPulse},
    {59, 76, kOff}, {77, 77, kSlowPulse}, {78, 82, kOff},
};

constexpr LampRun kAttractSpriteLamps[] = {{1, 14, 3}};
// The palette lamps' pulse phases in the attract scroll, lamps 51-82.
constexpr std::array<uint8_t, 32> kAttractPulses{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 65,
                                                 70, 75, 80, 85, 90, 95, 99, 10, 20, 30, 40,
                                                 50, 60, 70, 80, 90, 95, 5,  30, 40, 70};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      // Player reads its fields out of the block being built, so these values land in every
      // player's start.
      Player p(b);
      p.jackpot_value() = 40'000'000;
      p.bumper_value() = 1'000;
    });

constexpr std::array<uint8_t, kLamps + 2> make_attract_lamps() {
  auto t = engine::lamp_table<kLamps>(kAttractSpriteLamps);
  // Lamp 51 + i takes phase i, so lamp 51 starts at 10 and lamp 82, the last, at 70.
  for (size_t i = 0; i < kAttractPulses.size(); ++i) t[51 + i] = kAttractPulses[i];
  return t;
}

constexpr auto kAttractLampTable = make_attract_lamps();

constexpr int kFourthPlayer = 3;

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

void mark_fourth_player_record(GameState& g) {
  // Index 3 is the fourth player; the lamps sit at kLampTableAt inside that player's record, so
  // only that record changes.
  uint8_t* lamps = g.player_records[kFourthPlayer].data() + engine::kLampTableAt;
  // Five lamps from kBloodToHitLamp are turned off.
  for (int lamp = table7_data::kBloodToHitLamp; lamp < table7_data::kBloodToHitLamp + 5; ++lamp)
    lamps[lamp] = kOff;
  lamps[table7_data::kFourthPlayerLitBonusLamp] = kPulse;
}

}  // namespace table7
