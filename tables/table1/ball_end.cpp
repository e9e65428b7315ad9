/*
 * Supplies table1's parts of the engine's ball flow: the mode captions indexed by mode number, the
 * end-of-ball bonus lines and mode totals, and hooks for a mode's end, the per-ball reset, a used
 * extra ball and the serve-time release of a locked ball. The bonus and total entries hold lambdas
 * that return references into Table1Rules, so the engine reads the live counts when the ball ends.
 * The three spans point into constexpr arrays with static storage, so the flow table can keep them
 * for the whole run.
 */
#include "tables/table1/ball_end.h"
#include "table1_data.h"

#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "graphics/lamps.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/player_state.h"

namespace table1 {
namespace {

constexpr const char* kModeNames[] = {
    "                        ",    "CHARM, ANY HOLE-2 MIL",      "FIREBALL, ALL TARGETS-100K",
    "LIGHTNING, ALL TARGETS-180K", "WARRIOR JACKPOT, COINS=MIL",
};

// The last number of each line equals the per-item value in its caption, for example 250000 for
// each bonepile counted by on_bonepile_hole.
constexpr engine::BonusLine kBonusLines[] = {
    {[](Engine& e) -> uint16_t& { return rules(e).bonepile_count; }, "BONEPILES  1X 250000", 10,
     250'000},
    {[](Engine& e) -> uint16_t& { return rules(e).gold_count; }, "DRAGON GOLDS  1X 150000", 13,
     150'000},
    {[](Engine& e) -> uint16_t& { return rules(e).crystal_count; }, "CRYSTALBALLS  1X  75000", 13,
     75'000},
};

// Only FIREBALL and LIGHTNING have totals, because add_to_running_total grows only these two.
constexpr engine::ModeTotal kModeTotals[] = {
    {[](Engine& e) -> uint32_t& { return rules(e).mode2_total; }, "FIREBALL TOTAL"},
    {[](Engine& e) -> uint32_t& { return rules(e).mode3_total; }, "LIGHTNING TOTAL"},
};

constexpr uint8_t kReleaseCooldown = 25;
constexpr int16_t kReleaseX = 267, kReleaseY = 153;
constexpr int16_t kReleaseVx = -40, kReleaseVy = 20;
constexpr int kReleaseFrames = 180;
constexpr int kUnlockedRow = 160;

}  // namespace

std::span<const char* const> mode_names() { return kModeNames; }
std::span<const engine::BonusLine> bonus_lines() { return kBonusLines; }
std::span<const engine::ModeTotal> mode_totals() { return kModeTotals; }
uint8_t bonus_multiplier(Engine& e) { return Player(e.g).bonus_multiplier(); }

void on_mode_end(Engine& e) {
  // Only WARRIOR JACKPOT's end changes the table. crystal_award starts that mode with the warrior
  // lamp blinking, and its end puts the crystal ball out and sets both lamps back to show B.
  if (e.g.mode != kModeWarriorJackpot) return;
  Player(e.g).crystal_lit() = 0;
  set_lamp(e.g, table1_data::kCrystalLamp, gfx::kLampShowB);
  set_lamp(e.g, table1_data::kWarriorLamp, gfx::kLampShowB);
}

// ramp_count sets the bonepile award, so a new ball starts the bonepile back at 1 million.
void reset_per_ball(Engine& e) { rules(e).ramp_count = 0; }

void shoot_again_used(Engine& e) { set_lamp(e.g, table1_data::kShootAgainLamp, gfx::kLampShowA); }

void release_locked_ball(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  // ball_locked becomes 1 only at lock ladder step 2 in lock_award.
  if (p.ball_locked() != 1 || g.tilted) return;
  // A demo game releases the ball without the caption.
  if (!g.demo) {
    engine::show_message(e, "BALL UNLOCKED", engine::kFontLarge, style::kBreakUp,
                         message_at(kUnlockedRow));
  }
  p.ball_locked() = 0;
  // The cooldown keeps triggers from firing while slot 0 jumps to the lock's exit.
  g.trigger_cooldown = kReleaseCooldown;
  // Slot 0 holds the ball just served. Moving it here and giving it velocity (-40, 20) makes the
  // locked ball take its place.
  engine::BallState& b = g.balls;
  b.ball_active[0] = 1;
  b.ball_x[0] = kReleaseX;
  b.ball_y[0] = kReleaseY;
  b.ball_vx[0] = kReleaseVx;
  b.ball_vy[0] = kReleaseVy;
  // The countdown is cleared and the caption ended only after the 180-frame wait, so the release
  // finishes before the serve ends.
  engine::wait_frames(e, kReleaseFrames);
  g.serve_countdown = 0;
  engine::end_message(e);
  engine::wait_frame(e);
}

}  // namespace table1
