// table5's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// table-wide fields (shared by whoever plays).
#pragma once

#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/physics/physics_table.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/state.h"
#include "table5_player.h"

namespace table5 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;

constexpr int kTopLanes = 4;
constexpr int kRightLanes = 3;
constexpr int kBumpersTargets = 7;
constexpr int kPoolTargets = 4;
constexpr int kPoolBalls = 7;

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// The LampTable of the attract scroll: its pool balls pulse.
std::span<const uint8_t> attract_lamps();

// The outlane gate's pixel pairs in the collision picture (from the table's data).
struct OutlaneGate {
  engine::PixelList diagonal, vertical;
};

// Fields of table5 outside the PlayerBlock.
struct Table5Rules {
  uint16_t lit_shot_counter = 0;
  uint8_t lane_change_latch = 0;
  uint8_t outlane_gate_open = 0;
  uint16_t saucer_timer = 0;
  OutlaneGate gate{};  // put in by make_profile
};

inline Table5Rules& rules(const Engine& e) { return engine::rules_of<Table5Rules>(e); }

// Lamp states the rules write.
constexpr uint8_t kUnlit = 1;
constexpr uint8_t kLit = 2;
constexpr uint8_t kBlinking = 3;
constexpr uint8_t kPoolBallOut = 0xFD;
constexpr uint8_t kPoolBallLit = 0xFE;

constexpr uint32_t kMaxBumperValue = 400;
constexpr uint32_t kBumperValueStep = 100;
constexpr uint32_t kBonusCount = 9;

// Trigger cooldowns.
constexpr uint8_t kHoldCooldown = 1;
constexpr uint8_t kGateCooldown = 2;
constexpr uint8_t kLeaveCooldown = 15;

using engine::set_lamp;

using engine::award;
// Marks member i of a set (the targets of a bank, the lanes of a row) and lights its lamp; once
// all are marked the set starts again, its lamps unlit. A member already marked holds the ball
// off for a frame only.
enum class SetMark { kAlreadyMarked, kMarked, kSetMade };
SetMark mark_in_set(GameState& g, std::span<uint8_t> set, int i, int first_lamp, uint8_t marked,
                    uint8_t unmarked);
// The bumper value goes up by 100 to at most 400, and its lamp lights.
void raise_bumper_value(GameState& g);

}  // namespace table5
