// table4's state: its part of the PlayerBlock (class Player, laid out in data/player.desc;
// saved and loaded at every player change, so it belongs to the player at the table) and its
// table-wide fields (shared by whoever plays).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "table4_player.h"

namespace table4 {

// The engine's names the rules use throughout.
using engine::Engine;
using engine::GameState;

constexpr int kTopLanes = 5;
constexpr int kSpinnerImages = 6;
// The spinner's PlanarSprites at (28,148), in turning order; image 0 is the picture's own.
using SpinnerFrames = std::array<const uint8_t*, kSpinnerImages>;

// The start of every player's game: score 0, the initial LampTable, the fields' initial values.
std::span<const uint8_t> player_block_start();
// The LampTable of the attract scroll.
std::span<const uint8_t> attract_lamps();

// Fields of table4 outside the PlayerBlock.
struct Table4Rules {
  uint8_t small_shot_rearm = 0;
  uint8_t medium_shot_rearm = 0;
  uint8_t pair_window = 0;
  uint8_t pair_hits = 0;  // bit 0 left target, bit 1 right
  uint8_t lane_change_latch = 0;
  uint8_t gate_cooldown = 0;  // while set no trigger at all is dispatched
  uint8_t scoop_hold = 0;
  uint16_t ramp_count = 0;  // ramp and scoop shots of the ball
  // The spinner.
  uint16_t spinner_speed = 0;
  uint8_t spinner_wait = 0;
  uint8_t spinner_redraw_due = 0;
  uint8_t spinner_steps = 0;
  uint16_t spinner_frame = 0;
  uint8_t spinner_drawn_once = 0;
  const SpinnerFrames* spinner_images = nullptr;  // the table's data
};

inline Table4Rules& rules(const Engine& e) { return engine::rules_of<Table4Rules>(e); }

// Lamp states the rules write.
constexpr uint8_t kUnlit = 1;
constexpr uint8_t kLit = 2;
constexpr uint8_t kBlinking = 3;
constexpr uint8_t kCounterLit = 10;  // a ramp counter lamp
constexpr uint8_t kCounterOff = 0xFD;

// The ramp counter's palette lamps, from kFirstCounterLamp.
constexpr int kCounterLamps = 16;

constexpr uint16_t kRampStartValue = 1000;

using engine::set_lamp;

using engine::award;

}  // namespace table4
