#include "tables/table4/player_state.h"

#include <array>

#include "engine/score_display.h"

namespace table4 {
namespace {

using engine::LampRun;
using engine::write_lamp_table;

constexpr uint8_t kCounterGlow = 9;

constexpr LampRun kStartLamps[] = {
    {4, 8, kLit},        {9, 11, kUnlit},   {12, 13, kUnlit},    {14, 14, kBlinking},
    {15, 15, kUnlit},    {16, 16, kBlinking}, {17, 17, kUnlit},  {22, 25, kUnlit},
    {38, 38, kBlinking}, {51, 66, kCounterOff},
};

constexpr LampRun kAttractLamps[] = {
    {4, 11, kBlinking}, {14, 17, kBlinking}, {22, 25, kBlinking}, {51, 66, kCounterGlow},
};

constexpr std::array<uint8_t, kPlayerBlockSize> make_player_block() {
  std::array<uint8_t, kPlayerBlockSize> b{};
  write_lamp_table(b.data() + engine::kLampTableAt, kLamps, kStartLamps);
  Player p(b.data());
  p.ramp_a_value() = kRampStartValue;
  p.ramp_b_value() = kRampStartValue;
  p.scoop_value() = 1000;
  p.pair_ladder() = 1;
  p.bonus_multiplier() = 1;
  p.bumper_value() = 1000;
  for (int lane = 1; lane <= kTopLanes; ++lane) p.top_lane_flag(lane) = kLit;
  return b;
}

constexpr auto kPlayerBlockStart = make_player_block();
constexpr auto kAttractLampTable = engine::lamp_table<kLamps>(kAttractLamps);

}  // namespace

std::span<const uint8_t> player_block_start() { return kPlayerBlockStart; }
std::span<const uint8_t> attract_lamps() { return kAttractLampTable; }

void award(engine::Engine& e, uint32_t points) {
  engine::add_to_score(e.g, points);
  engine::update_score_display(e, engine::player_score(e.g));
}

}  // namespace table4
