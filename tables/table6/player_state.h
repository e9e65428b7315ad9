// table6's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// table-wide fields (shared by whoever plays).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "table6_player.h"

namespace table6 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;

constexpr int kRings = 5;
constexpr int kSwordLanes = 4;

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// The LampTable of the attract scroll.
std::span<const uint8_t> attract_lamps();

// Fields of table6 outside the PlayerBlock.
struct Table6Rules {
  std::array<uint8_t, kRings> ring_hits{};  // passed in the current set
  uint8_t scoop_hold = 0;                   // frames left of the scoop's hold, 0 free
};

inline Table6Rules& rules(const Engine& e) { return engine::rules_of<Table6Rules>(e); }

// Lamp states the rules write.
constexpr uint8_t kUnlit = 1;
constexpr uint8_t kLit = 2;
constexpr uint8_t kPaletteOff = 0xFD;
constexpr uint8_t kPaletteOn = 0xFE;
constexpr uint8_t kPulsing = 0x0A;

using engine::set_lamp;
using engine::set_lamps;

// The next sword lane lit (lane 4 is followed by lane 1), its two lamps pulsing, the others off.
void advance_lit_lane(GameState& g);

}  // namespace table6
