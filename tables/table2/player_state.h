// table2's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// game-wide fields (shared by whoever plays).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "table2_player.h"

namespace table2 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;
namespace style = engine::style;
using engine::kFontLarge;
using engine::kFontMedium;

constexpr int kBankTargets = 4;

// Lamp states the rules write: 1 shows image A, 2 image B, 3 blinks between them.
constexpr uint8_t kUnlit = 1;
constexpr uint8_t kLit = 2;
constexpr uint8_t kBlinking = 3;

// Lamps the rules of more than one file set.
constexpr int kFirstBankLamps[] = {5, 9, 39};  // three lamps over each of the four targets
constexpr int kDevilMoonLamps[] = {19, 20};    // the ladder's first step

constexpr uint32_t kJackpotStart = 50'000'000;
constexpr uint32_t kJackpotMax = 100'000'000;
constexpr uint32_t kSatelliteBonusStart = 5'000'000;

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// The LampTable of the attract scroll.
std::span<const uint8_t> attract_lamps();

struct Glow {
  uint8_t pulse_level_a = 1;
  uint8_t pulse_direction_a = 3;
  uint8_t pulse_level_b = 100;  // 100: off
  uint8_t pulse_direction_b = 3;
  std::array<int8_t, 3> ring_colour{1, 1, 1};
  std::array<int8_t, 3> ring_step{1, 1, 1};
  uint8_t ring_limit = 2;
  uint8_t ring_rotation = 0;
};

// Fields of table2 outside the PlayerBlock.
struct Table2Rules {
  uint8_t palette_toggle = 1;
  uint8_t gate_closed = 0;
  uint16_t ramp_timer = 0;
  uint16_t skill_window = 0;
  uint16_t devil_moon_guard = 0;
  // Bonus counters of the ball being played.
  uint16_t station_shots = 0;
  uint16_t mode_starts = 0;
  uint16_t satellite_shots = 0;
  uint16_t asteroid_shots = 0;
  uint16_t jackpot_ramp_shots = 0;
  uint16_t fleet_hits = 0;
  Glow glow;
  // The satellite message the kicker hook asked for; the main loop shows it.
  uint8_t satellite_message_pending = 0;
  uint32_t satellite_message_value = 0;

  std::span<const uint16_t* const> upper_flipper_shapes;  // counted lists, upper half
};

inline Table2Rules& rules(const Engine& e) { return engine::rules_of<Table2Rules>(e); }

using engine::set_lamp;

}  // namespace table2
