// table4's state: its part of the PlayerBlock (saved and loaded at every player change, so it
// belongs to the player at the table) and its table-wide fields (shared by whoever plays).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/state.h"

namespace table4 {

constexpr int kPlayerBlockSize = 121;
constexpr int kLamps = 66;  // 1-50 sprite lamps, 51-66 the ramp counter's palette lamps
constexpr int kTopLanes = 5;
constexpr int kSpinnerImages = 6;
// The spinner's PlanarSprites at (28,148), in turning order; image 0 is the picture's own.
using SpinnerFrames = std::array<const uint8_t*, kSpinnerImages>;

using engine::Long;
using engine::Word;

// table4's fields of the live PlayerBlock, after the engine's head (the score, then the
// LampTable of lamps 1-66 with its counter and end marker: bytes 0-72).
class Player : public engine::PlayerFields {
 public:
  using PlayerFields::PlayerFields;

  constexpr uint8_t& kickback_right_armed() { return b_[73]; }
  constexpr uint8_t& kickback_left_armed() { return b_[74]; }
  constexpr Word ramp_a_value() { return Word(b_ + 75); }  // 0: the extra ball is lit there
  constexpr Word ramp_b_value() { return Word(b_ + 77); }
  constexpr Word scoop_value() { return Word(b_ + 79); }
  constexpr Word pair_ladder() { return Word(b_ + 81); }
  constexpr Word bonus_multiplier() { return Word(b_ + 83); }
  constexpr Word timer_shot_frames() { return Word(b_ + 85); }
  constexpr uint8_t& ramp_bits() { return b_[87]; }
  constexpr uint8_t& combo_bits() { return b_[88]; }
  constexpr uint8_t& extra_ball_bits() { return b_[89]; }
  constexpr Long bumper_value() { return Long(b_ + 90); }
  constexpr Word double_ramp_count() { return Word(b_ + 94); }
  constexpr uint8_t& top_lane_flag(int lane) { return b_[95 + lane]; }  // lanes 1-5
};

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

inline Table4Rules& rules(const engine::Engine& e) { return engine::rules_of<Table4Rules>(e); }

// Lamp states the rules write.
constexpr uint8_t kUnlit = 1;
constexpr uint8_t kLit = 2;
constexpr uint8_t kBlinking = 3;
constexpr uint8_t kCounterLit = 10;    // a ramp counter lamp
constexpr uint8_t kCounterOff = 0xFD;

// Lamps that more than one group of rules sets.
constexpr int kFirstTopLaneLamp = 4;  // 4-8
constexpr int kExtraBallLamp = 15;
constexpr int kRampA1000Lamp = 16;
constexpr int kTimerShotLamp = 17;
constexpr int kLeftPairLamp = 39;
constexpr int kRightPairLamp = 40;
constexpr int kFirstCounterLamp = 51;  // 51-66
constexpr int kCounterLamps = 16;

constexpr uint16_t kRampStartValue = 1000;

using engine::set_lamp;

using engine::award;

}  // namespace table4
