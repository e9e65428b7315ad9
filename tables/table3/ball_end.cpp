/*
 * Hands table3's end of ball to engine::end_of_ball as a table of rows. put_out_the_ball_lamps
 * runs first, then engine bonus counting and paying, an extra-ball row that unlights
 * kExtraBallLamp with a caption at row 90, and a closing clear. arm_kickbacks_and_clear_counts
 * comes last. Each of the five bonus lines pairs a counter in the rules with a caption, the place
 * of its count and a figure. The remaining functions are hooks for the start message, the frame
 * counter and a drained ball.
 */
#include "tables/table3/ball_end.h"
#include "table3_data.h"

#include <array>
#include <string_view>

#include "engine/bonus_count.h"
#include "engine/end_of_ball.h"
#include "engine/state.h"
#include "tables/table3/holes.h"
#include "tables/table3/player_state.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

// The number of values the mystery counter cycles through.
constexpr uint8_t kMysteryPicks = 20;

// The tens character of a caption's count: two before its "X".
constexpr uint8_t count_at(std::string_view caption) { return uint8_t(caption.find('X') - 2); }

// For this caption count_at gives 13: the X sits at index 15, so the count's two characters are
// indices 13 and 14.
constexpr const char* kSwords = "SWORDS HOLES  1X 50,000";
constexpr const char* kMinotaurs = "MINOTAUR HOLES  1X 100,000";
constexpr const char* kShips = "SHIP RAMPS  1X 200,000";
constexpr const char* kPegasus = "PEGASUS RAMPS  1X 150,000";
constexpr const char* kSymbols = "SYMBOL HOLES  1X 150,000";

// Each line returns a reference to its counter in the rules, so the engine can read and clear it
// for whichever Engine it is given.
const std::array<engine::BonusLine, 5> kBonusLines{{
    {[](Engine& e) -> uint16_t& { return rules(e).sword_hole_count; }, kSwords, count_at(kSwords),
     50'000},
    {[](Engine& e) -> uint16_t& { return rules(e).minotaur_hole_count; }, kMinotaurs,
     count_at(kMinotaurs), 100'000},
    {[](Engine& e) -> uint16_t& { return rules(e).ship_ramp_count; }, kShips, count_at(kShips),
     200'000},
    {[](Engine& e) -> uint16_t& { return rules(e).pegasus_ramp_count; }, kPegasus,
     count_at(kPegasus), 150'000},
    {[](Engine& e) -> uint16_t& { return rules(e).symbol_hole_count; }, kSymbols,
     count_at(kSymbols), 150'000},
}};

constexpr std::array<const char*, 5> kModeNames{
    "SHOOT PEGASUS FOR JACKPOT", "SHOOT PEGASUS FOR JACKPOT", "SLAY MINOTAUR WITH SWORD",
    "KILL CYCLOPS WITH SWORD", "SLAY FURIES WITH SWORD"};

// Sets both kickback flags in the current player's block and makes their lamps blink.
void arm_kickbacks(GameState& g) {
  Player p(g);
  p.left_kickback_armed() = 1;
  p.right_kickback_armed() = 1;
  set_lamp(g, table3_data::kLeftKickbackLamp, kBlinking);
  set_lamp(g, table3_data::kRightKickbackLamp, kBlinking);
}

// Puts out the hunt and jackpot lamps, resets jackpot_lit and clears holds, so the next ball
// starts without them.
void put_out_the_ball_lamps(Engine& e) {
  GameState& g = e.g;
  set_lamp(g, table3_data::kHuntLamp, kUnlit);
  rules(e).jackpot_lit = 0;
  set_lamp(g, table3_data::kJackpotLamp, kUnlit);
  clear_holds(e);
}

void arm_kickbacks_and_clear_counts(Engine& e) {
  arm_kickbacks(e.g);
  engine::clear_bonus_counts(e);
}

constexpr engine::EndOfBallRows kEndOfBall{
    .first = put_out_the_ball_lamps,
    .bonus = engine::count_and_pay_bonus,
    .extra_ball = {.lamp = table3_data::kExtraBallLamp,
                   .lamp_state = kUnlit,
                   .tilt_sets_lamp = true,
                   .caption_row = 90},
    .closing = {.clears = true},
    .last = arm_kickbacks_and_clear_counts,
};

}  // namespace

// Sets message_frame to 150 and makes both kickback lamps blink; the players' armed flags are left
// as they are.
void after_start_message(Engine& e) {
  e.g.message_frame = 150;
  set_lamp(e.g, table3_data::kLeftKickbackLamp, kBlinking);
  set_lamp(e.g, table3_data::kRightKickbackLamp, kBlinking);
}

void count_mystery(Engine& e) {
  uint8_t& counter = rules(e).mystery_counter;
  // The counter is incremented before the compare, so 19 becomes 20 and wraps to 0, keeping it
  // within 0..19.
  if (++counter >= kMysteryPicks) counter = 0;
}

void on_ball_drained(Engine& e, int) {
  // Only the jackpot mode ends when a ball drains; the slot is ignored.
  if (e.g.mode == kJackpotMode) end_mode(e.g);
}

void end_of_ball(Engine& e) { engine::end_of_ball(e, kEndOfBall); }

std::span<const engine::BonusLine> bonus_lines() { return kBonusLines; }

uint8_t bonus_multiplier(Engine& e) { return uint8_t(Player(e.g).bonus_multiplier()); }

std::span<const char* const> mode_names() { return kModeNames; }

}  // namespace table3
