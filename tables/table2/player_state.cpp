#include "tables/table2/player_state.h"

namespace table2 {
namespace {

using engine::LampRun;

constexpr LampRun kStartLamps[] = {
    {1, 3, 1},   {4, 4, 3},   {5, 8, 1},   {9, 12, 3},  {13, 20, 2}, {21, 22, 1},
    {23, 24, 2}, {25, 26, 3}, {27, 28, 2}, {29, 29, 1}, {30, 30, 3}, {31, 34, 1},
    {35, 35, 3}, {36, 36, 2}, {39, 42, 2}, {44, 44, 2},
};

constexpr LampRun kAttractLamps[] = {{1, 4, 3}, {9, 36, 3}, {39, 42, 3}, {44, 44, 3}};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      Player p(b);
      p.lane_entry_open(0) = 1;
      p.lane_entry_open(1) = 1;
      p.bonus_multiplier() = 1;
      p.jackpot_value() = kJackpotStart;
      p.satellite_bonus() = kSatelliteBonusStart;
    });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table2
