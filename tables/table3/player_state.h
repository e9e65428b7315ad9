// table3's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// table-wide fields (shared by whoever plays).
#pragma once

#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "table3_player.h"

namespace table3 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;
using engine::message_at;
namespace style = engine::style;

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// The LampTable of the attract scroll.
std::span<const uint8_t> attract_lamps();

// Fields of table3 outside the PlayerBlock.
struct Table3Rules {
  uint8_t ramp_side = 0;  // 1 left entrance, 2 right
  uint8_t jackpot_lit = 0;
  uint8_t right_loop_made = 0;
  uint16_t minotaur_hold = 0;
  uint16_t sword_hold = 0;
  uint16_t symbol_hold = 0;
  uint16_t spin_step = 0;
  uint8_t mystery_pick = 0;
  uint8_t mystery_counter = 0;
  uint16_t sword_hole_count = 0;
  uint16_t minotaur_hole_count = 0;
  uint16_t ship_ramp_count = 0;
  uint16_t pegasus_ramp_count = 0;
  uint16_t symbol_hole_count = 0;
};

inline Table3Rules& rules(const Engine& e) { return engine::rules_of<Table3Rules>(e); }

// Shot bits of the multiplier's five shots.
enum ShotBit : uint8_t {
  kShipShot = 1,
  kPegasusShot = 2,
  kLoopShot = 4,
  kMinotaurShot = 8,
  kSwordShot = 0x10,
  kAllShots = 0x1F,
};

enum Mode : uint16_t { kJackpotMode = 1, kMinotaurMode = 2, kCyclopsMode = 3, kFuriesMode = 4 };

// Lamp states the rules write.
constexpr uint8_t kUnlit = 1;
constexpr uint8_t kLit = 2;
constexpr uint8_t kBlinking = 3;

constexpr uint16_t kMaxMultiplier = 5;

using engine::set_lamp;

}  // namespace table3
