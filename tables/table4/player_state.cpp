/*
 * Builds, at compile time, the player block every game starts from and the attract lamp table. The
 * start lamps are given as runs. The lambda sets the start values: both ramps and the scoop at
 * 1000, pair ladder 1, multiplier 1, bumpers 1000, and all five top lanes lit as still to be made.
 * The spans returned point at these constants.
 */
#include "tables/table4/player_state.h"

#include <array>

#include "engine/score_display.h"

namespace table4 {
namespace {

using engine::LampRun;

constexpr uint8_t kCounterGlow = 9;

// Lamps 51–66 are the sixteen ramp-counter lamps, so both tables treat them as one run.
constexpr LampRun kStartLamps[] = {
    {4, 8, kLit},        {9, 11, kUnlit},       {12, 13, kUnlit}, {14, 14, kBlinking},
    {15, 15, kUnlit},    {16, 16, kBlinking},   {17, 17, kUnlit}, {22, 25, kUnlit},
    {38, 38, kBlinking}, {51, 66, kCounterOff},
};

constexpr LampRun kAttractLamps[] = {
    {4, 11, kBlinking},
    {14, 17, kBlinking},
    {22, 25, kBlinking},
    {51, 66, kCounterGlow},
};

constexpr auto kPlayerBlockStart =
    engine::start_player_block<kPlayerBlockSize, kLamps>(kStartLamps, [](uint8_t* b) {
      Player p(b);
      p.ramp_a_value() = kRampStartValue;
      p.ramp_b_value() = kRampStartValue;
      p.scoop_value() = 1000;
      p.pair_ladder() = 1;
      p.bonus_multiplier() = 1;
      p.bumper_value() = 1000;
      // kLit marks a lane still to be made, as all_lanes_made expects.
      for (int lane = 1; lane <= kTopLanes; ++lane) p.top_lane_flag(lane) = kLit;
    });

constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

}  // namespace table4
