/*
 * Builds, at compile time, the two byte images the engine reads through spans. player_block_start
 * gives each new player's block: the lamp runs in kStartLamps applied to kLamps lamps, plus the
 * fields set in the lambda. attract_lamps gives the lamp table shown in the attract scroll. Both
 * are static constants, so the returned spans stay valid for the whole program.
 */
#include "tables/table3/player_state.h"

#include <array>

namespace table3 {
namespace {

using engine::LampRun;

constexpr LampRun kStartLamps[] = {
    {2, 9, kUnlit}, {12, 15, kUnlit}, {21, 23, kUnlit}, {24, 24, kBlinking}, {25, 36, kUnlit},
};

constexpr LampRun kAttractLamps[] = {
    {2, 4, kUnlit},
    {5, 9, kBlinking},
    {12, 15, kBlinking},
    {21, 36, kBlinking},
};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      Player p(b);
      p.left_kickback_armed() = 1;
      p.right_kickback_armed() = 1;
      p.minotaur_award() = 400'000;
      p.bonus_multiplier() = 1;
      p.timer_setting() = 20;
    });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table3
