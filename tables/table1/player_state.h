// table1's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// table-wide fields (shared by whoever plays).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "table1_player.h"

namespace table1 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;
using engine::message_at;
namespace style = engine::style;

constexpr int kTargets = 7;

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// The LampTable of the attract scroll.
std::span<const uint8_t> attract_lamps();

struct AnimationArt;

// Fields of table1 outside the PlayerBlock.
struct Table1Rules {
  std::array<uint8_t, 3> combo_marks{};  // crystal-ball hole, lock hole, jackpot hole
  uint8_t ramp_count = 0;                // ramp entries during the current ball
  uint8_t top_kicker_timer = 0;          // frames since a top-kicker hit, from 40 down
  uint8_t flash_counter = 0;             // slingshot lightning steps left
  uint16_t bonepile_count = 0;
  uint16_t gold_count = 0;
  uint16_t crystal_count = 0;
  uint32_t mode2_total = 0;  // FIREBALL
  uint32_t mode3_total = 0;  // LIGHTNING
  uint8_t flash_state_a = 1;
  uint8_t flash_state_b = 1;
  uint8_t flash_state_background = 1;
  // A mode total the kicker hook wants on the panel; the main loop draws it (score_redraw).
  uint8_t panel_total_pending = 0;
  uint32_t panel_total = 0;

  const AnimationArt* animations = nullptr;  // the frames of the hole animations
};

inline Table1Rules& rules(const Engine& e) { return engine::rules_of<Table1Rules>(e); }

using engine::set_lamp;

}  // namespace table1
