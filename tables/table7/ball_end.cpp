/*
 * Describes table7's end of ball to the engine's shared end-of-ball sequence: the gate is reopened
 * first, the ghost glow runs after the rest, and the ghost bonus is paid. end_of_ball hands this
 * description to engine::end_of_ball. before_game_over only waits 40 frames.
 */
#include "tables/table7/ball_end.h"
#include "table7_data.h"

#include "engine/bonus_count.h"
#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "tables/table7/awards.h"
#include "tables/table7/glow.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

constexpr uint32_t kGhostBonusValue = 100'000;
constexpr uint16_t kShortWait = 40;
constexpr uint16_t kLongWait = 120;

void reopen_gate(Engine& e) {
  rules(e).gate_closed = 0;
  // gate_closed is cleared first because set_shooter_gate redraws the gate only when gate_closed
  // differs from the state currently shown.
  set_shooter_gate(e);
}

void pay_ghost_bonus(Engine& e) {
  GameState& g = e.g;
  const uint16_t count = ghost_bonus_count(g);
  // bonus_total is replaced by the payout, which drops whatever its high half held. A count of 3
  // pays 300,000. With a count of 0 the lamps are left as they are and 0 is added to the score.
  g.bonus_total = count * kGhostBonusValue;
  if (count != 0)
    for (int n = 1; n <= kGhostBonusLamps; ++n)
      set_lamp(g, table7_data::kGhostBonusLampBelow + n, kOff);
  engine::add_to_score(g, g.bonus_total);
  engine::show_total_bonus(e, "TOTAL BONUS", message_at(120), message_at(150, 80), g.bonus_total);
  // The total stays up for 40 frames, then the score is shown for 120 more.
  engine::wait_frames(e, kShortWait);
  show_score(e);
  engine::wait_frames(e, kLongWait);
}

constexpr engine::EndOfBallRows kEndOfBall{
    .first = reopen_gate,
    .after_rest = animate_ghost_glow,
    .bonus = pay_ghost_bonus,
    .extra_ball = {.lamp = table7_data::kExtraBallLamp,
                   .lamp_state = kOff,
                   .tilt_sets_lamp = true,
                   .caption_row = 180,
                   .frames = kLongWait},
    .frames_before_next_turn = kShortWait,
    .closing = {.wait_first = true, .clears = true, .wait_before = false, .plain_waits = true},
};

}  // namespace

void end_of_ball(Engine& e) { engine::end_of_ball(e, kEndOfBall); }

void before_game_over(Engine& e) { engine::wait_frames(e, kShortWait); }

}  // namespace table7
