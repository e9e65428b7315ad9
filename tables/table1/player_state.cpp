#include "tables/table1/player_state.h"

namespace table1 {
namespace {

using engine::LampRun;
using engine::write_lamp_table;

constexpr int kLampTable = engine::kLampTableAt;

constexpr LampRun kStartLamps[] = {
    {1, 2, 2},   {3, 3, 3},   {4, 7, 2},   {8, 9, 3},   {10, 11, 2}, {13, 26, 2},
    {30, 30, 3}, {31, 33, 1}, {34, 34, 3}, {35, 40, 2}, {41, 41, 3}, {42, 44, 1},
};

constexpr LampRun kAttractLamps[] = {{1, 11, 3}, {20, 26, 3}, {30, 45, 3}};

constexpr std::array<uint8_t, kPlayerBlockSize> make_player_block() {
  std::array<uint8_t, kPlayerBlockSize> b{};
  write_lamp_table(b.data() + kLampTable, kLamps, kStartLamps);
  Player p(b.data());
  p.bonus_multiplier() = 1;
  p.crystal_step() = 2;
  return b;
}

constexpr auto kPlayerBlockStart = make_player_block();
constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table1
