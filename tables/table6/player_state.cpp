/*
 * Builds table6's per-player start block and attract lamp table at compile time, and moves the lit
 * sword lane. Every player starts with the palette lamps off and lit_lane at 1.
 */
#include "tables/table6/player_state.h"
#include "table6_data.h"

namespace table6 {
namespace {

using engine::LampRun;

constexpr LampRun kStartLamps[] = {{table6_data::kFirstPaletteLamp, kLamps, kPaletteOff}};

constexpr LampRun kAttractLamps[] = {
    {67, 68, 10}, {69, 70, 30}, {71, 72, 50}, {73, 74, 70}, {75, 75, 5},  {76, 76, 10},
    {77, 77, 20}, {78, 78, 30}, {79, 79, 40}, {80, 80, 30}, {81, 81, 60}, {82, 82, 90},
};

constexpr auto kPlayerBlockStart = engine::start_player_block<kPlayerBlockSize, kLamps>(
    kStartLamps, [](uint8_t* b) { Player(b).lit_lane() = 1; });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

void advance_lit_lane(GameState& g) {
  set_lamps(g, table6_data::kFirstSwordLamp, table6_data::kFirstSwordLamp + 2 * kSwordLanes - 1,
            kPaletteOff);
  uint8_t& lane = Player(g).lit_lane();
  // Rotates the lane 1→2→3→4→1; for example, lane 4 gives 4 % 4 + 1 = 1.
  lane = uint8_t(lane % kSwordLanes + 1);
  // Each lane owns two consecutive lamps from kFirstSwordLamp, so lane 3 gets first + 4 and first
  // + 5. All eight lamps were put out above, so only this pair pulses.
  const int first = table6_data::kFirstSwordLamp + 2 * (lane - 1);
  set_lamps(g, first, first + 1, kPulsing);
}

}  // namespace table6
