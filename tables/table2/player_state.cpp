/*
 * Builds at compile time the lamp tables table2 starts from. The first is each player's initial
 * PlayerBlock: its lamp states plus the fields set in the lambda. The second is the attract-mode
 * lamp table. Each LampRun gives an inclusive range of lamps and one state for all of them.
 */
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

using engine::LampRun;

// Example: {9, 12, kBlinking} makes lamps 9-12 blink. With 5-8 unlit and 39-42 lit, this is the
// same pattern on_target_bank restores to the bank lamps after a completion.
constexpr LampRun kStartLamps[] = {
    {1, 3, kUnlit},      {4, 4, kBlinking}, {5, 8, kUnlit},      {9, 12, kBlinking},
    {13, 20, kLit},      {21, 22, kUnlit},  {23, 24, kLit},      {25, 26, kBlinking},
    {27, 28, kLit},      {29, 29, kUnlit},  {30, 30, kBlinking}, {31, 34, kUnlit},
    {35, 35, kBlinking}, {36, 36, kLit},    {39, 42, kLit},      {44, 44, kLit},
};

constexpr LampRun kAttractLamps[] = {
    {1, 4, kBlinking},
    {9, 36, kBlinking},
    {39, 42, kBlinking},
    {44, 44, kBlinking},
};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      Player p(b);
      // Both return lanes start open, so the first pass through either entry lamps that side and
      // arms its exit.
      p.lane_entry_open(0) = 1;
      p.lane_entry_open(1) = 1;
      // The multiplier starts at 1, and bank completions after the first raise it up to 5.
      p.bonus_multiplier() = 1;
      p.jackpot_value() = kJackpotStart;
      p.satellite_bonus() = kSatelliteBonusStart;
    });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table2
