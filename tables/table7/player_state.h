// table7's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// table-wide fields (shared by whoever plays).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "table7_player.h"

namespace table7 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;
using engine::message_at;
namespace style = engine::style;

enum Ramp : int { kAxeRamp = 0, kSpiderRamp = 1, kWispRamp = 2, kRamps = 3 };

enum LeftLaneAward : uint8_t { kJackpotAward = 1, kRightGhostPathAward = 2 };

// Bits of jackpot_parts.
enum JackpotPart : uint16_t {
  kAnyRampPart = 1,
  kBloodPart = 2,
  kSlimePart = 4,
  kAllJackpotParts = 7,
};

// wisp_count's two states above the count.
constexpr uint8_t kPoisonLit = 5;
constexpr uint8_t kBloodLit = 6;
constexpr uint8_t kSpiderNext = 10;  // axe_count: the next axe shot lights the spider

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// Player 4's record starts with the blood-target lamps off and the second ghost-bonus lamp lit.
void mark_fourth_player_record(GameState& g);
// The LampTable of the attract scroll.
std::span<const uint8_t> attract_lamps();

constexpr int kTopLanes = 4;
constexpr uint8_t kLaneLit = 1;
constexpr uint8_t kLaneUnlit = 2;

// The hidden colours of one flipper in the frame shown last (palette-flipper mode).
struct HiddenColours {
  std::array<uint8_t, 10> colour{};
  uint8_t count = 0;
};

// Fields of table7 outside the PlayerBlock.
struct Table7Rules {
  std::array<uint8_t, kTopLanes> top_lane_flags{kLaneUnlit, kLaneUnlit, kLaneUnlit, kLaneUnlit};
  uint8_t lane_change_latch = 0;
  uint8_t glow_frame_counter = 0;
  uint8_t gate_closed = 0;
  uint8_t gate_shown_closed = 0;  // the state the picture's gate pixels are in
  uint16_t ghost_millions_count = 0;
  // Ghost glow.
  uint8_t glow_level = 5;
  uint8_t glow_direction = 1;  // 1 falling, 3 rising
  uint8_t hidden_flipper_level = 2;
  uint8_t shown_flipper_grey = 13;
  std::array<HiddenColours, 2> hidden_colours{};  // left, right
  // The gate's pixel pairs: offsets into the picture's upper half, each with the pixel after it.
  std::span<const uint16_t> gate_pixels{};
};

inline Table7Rules& rules(const Engine& e) { return engine::rules_of<Table7Rules>(e); }

// Palette lamp states.
constexpr uint8_t kOff = 0xFD;
constexpr uint8_t kOn = 0xFE;
constexpr uint8_t kPulse = 0x0A;
constexpr uint8_t kSlowPulse = 0x10;
// A sprite lamp's state while its target or kicker is hit.
constexpr uint8_t kHit = 2;

// Trigger cooldowns: a shot rests its switches 15 frames; a switch that only holds the ball
// back, a frame.
constexpr uint8_t kCooldown = 15;
constexpr uint8_t kShortCooldown = 1;

// The ghost bonus's lamps, above kGhostBonusLampBelow.
constexpr int kGhostBonusLamps = 8;

using engine::set_lamp;

// Turns `selector` over and pulses the lamp it now picks (`lamp_at_1` where it is 1), the other
// off: the pair of targets or of split lanes that a completed set lights in turn.
inline bool alternate_lamps(GameState& g, uint8_t& selector, int lamp_at_0, int lamp_at_1) {
  selector = uint8_t(1 - selector);
  const bool at_1 = selector == 1;
  set_lamp(g, lamp_at_0, at_1 ? kOff : kPulse);
  set_lamp(g, lamp_at_1, at_1 ? kPulse : kOff);
  return at_1;
}

}  // namespace table7
