/*
 * Builds at compile time the player block every game starts from and the attract scroll's lamp
 * table, both from runs of lamps.
 */
#include "tables/table1/player_state.h"

namespace table1 {
namespace {

using engine::LampRun;

constexpr LampRun kStartLamps[] = {
    {1, 2, 2},   {3, 3, 3},   {4, 7, 2},   {8, 9, 3},   {10, 11, 2}, {13, 26, 2},
    {30, 30, 3}, {31, 33, 1}, {34, 34, 3}, {35, 40, 2}, {41, 41, 3}, {42, 44, 1},
};

constexpr LampRun kAttractLamps[] = {{1, 11, 3}, {20, 26, 3}, {30, 45, 3}};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      Player p(b);
      p.bonus_multiplier() = 1;
      // Starting at 2 makes a player's first lit crystal ball take crystal_award's step 2 (WARRIOR
      // JACKPOT).
      p.crystal_step() = 2;
    });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table1
