/*
 * Runs table3's end of ball step by step. Lamps and holds go out first, and both ball slots drop
 * to level 0. A ball that scored nothing, untilted, shows TRY AGAIN and keeps the turn. A tilted
 * ball loses its extra ball and bonus, and any other ball has its bonus lines counted and paid.
 * Then a pending extra ball shows SHOOT AGAIN, or play passes to the next turn. closing_steps ends
 * every path.
 */
#include "tables/table3/ball_flow.h"

#include <array>
#include <string_view>

#include "engine/end_of_ball.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "graphics/score_panel.h"
#include "tables/table3/holes.h"
#include "tables/table3/player_state.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

using engine::Engine;
using engine::GameState;
using engine::message_at;
namespace style = engine::style;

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

void arm_kickbacks(GameState& g) {
  Player p(g);
  p.left_kickback_armed() = 1;
  p.right_kickback_armed() = 1;
  set_lamp(g, kLeftKickbackLamp, kBlinking);
  set_lamp(g, kRightKickbackLamp, kBlinking);
}

// The shared tail of every end_of_ball path. It clears the status area, settles the next ball,
// zeroes bonus_total, re-arms both kickbacks and clears the bonus counts.
void closing_steps(Engine& e) {
  GameState& g = e.g;
  gfx::clear_status_area(e.machine, e.gfx);
  engine::settle_next_ball(e);
  g.bonus_total = 0;
  arm_kickbacks(g);
  engine::clear_bonus_counts(e);
}

}  // namespace

void after_start_message(Engine& e) {
  e.g.message_frame = 150;
  set_lamp(e.g, kLeftKickbackLamp, kBlinking);
  set_lamp(e.g, kRightKickbackLamp, kBlinking);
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

void end_of_ball(Engine& e) {
  GameState& g = e.g;
  set_lamp(g, kHuntLamp, kUnlit);
  rules(e).jackpot_lit = 0;
  set_lamp(g, kJackpotLamp, kUnlit);
  clear_holds(e);
  g.balls.ball_level[0] = 0;
  g.balls.ball_level[1] = 0;

  // A score equal to score_at_ball_start, for example both 40,000, means nothing was scored this
  // ball. A tilted ball never takes this replay path.
  if (!g.tilted && engine::player_score(g) == g.score_at_ball_start) {
    engine::show_message(e, "TRY AGAIN", engine::kFontLarge, style::kSlideLeft, message_at(120));
    closing_steps(e);
    return;
  }
  engine::show_table_at_rest(e);
  if (g.tilted) {
    g.shoot_again_pending = 0;
    set_lamp(g, kExtraBallLamp, kUnlit);
    g.tilted = 0;
  } else {
    // bonus_total is zeroed first so count_bonus_lines adds up only this ball's lines.
    g.bonus_total = 0;
    engine::count_bonus_lines(e);
    engine::pay_bonus(e);
  }
  // The tilt branch has already cleared shoot_again_pending, so a tilted ball always passes the
  // turn.
  if (g.shoot_again_pending) {
    g.shoot_again_pending = 0;
    set_lamp(g, kExtraBallLamp, kUnlit);
    engine::show_message(e, "SHOOT AGAIN", engine::kFontLarge, style::kBreakUp, message_at(90));
  } else {
    // The status line is redrawn on a cleared area before next_turn moves play on.
    gfx::clear_status_area(e.machine, e.gfx);
    engine::draw_status_line(e);
    engine::next_turn(e);
  }
  closing_steps(e);
}

std::span<const engine::BonusLine> bonus_lines() { return kBonusLines; }

uint8_t bonus_multiplier(Engine& e) { return uint8_t(Player(e.g).bonus_multiplier()); }

std::span<const char* const> mode_names() { return kModeNames; }

}  // namespace table3
