#include "tables/table2/player_state.h"

namespace table2 {
namespace {

using engine::LampRun;
using engine::write_lamp_table;

constexpr LampRun kStartLamps[] = {
    {1, 3, 1},   {4, 4, 3},   {5, 8, 1},   {9, 12, 3},  {13, 20, 2}, {21, 22, 1},
    {23, 24, 2}, {25, 26, 3}, {27, 28, 2}, {29, 29, 1}, {30, 30, 3}, {31, 34, 1},
    {35, 35, 3}, {36, 36, 2}, {39, 42, 2}, {44, 44, 2},
};

constexpr LampRun kAttractLamps[] = {{1, 4, 3}, {9, 36, 3}, {39, 42, 3}, {44, 44, 3}};

constexpr std::array<uint8_t, kPlayerBlockSize> make_player_block() {
  std::array<uint8_t, kPlayerBlockSize> b{};
  write_lamp_table(b.data() + engine::kLampTableAt, kLamps, kStartLamps);
  Player p(b.data());
  p.lane_entry_open(0) = 1;
  p.lane_entry_open(1) = 1;
  p.bonus_multiplier() = 1;
  for (int i = 0; i < 4; ++i) {
    b[107 + i] = uint8_t(kJackpotStart >> (8 * i));
    b[111 + i] = uint8_t(kSatelliteBonusStart >> (8 * i));
  }
  return b;
}

constexpr auto kPlayerBlockStart = make_player_block();
constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table2
