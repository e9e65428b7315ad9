/*
 * Gives the engine's end-of-ball sequence table4's steps. The spinner stops first. The bonus is
 * paid from the ball's ramp and scoop shots. The shoot-again caption shows at row 180 for 120
 * frames. Last, the shot count and the sixteen counter lamps are cleared, so the next ball starts
 * from zero. Before game over, the engine only shows the table at rest.
 */
#include "tables/table4/ball_end.h"
#include "table4_data.h"

#include "engine/end_of_ball.h"
#include "engine/state.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr uint32_t kBonusPerShot = 1000;
constexpr uint16_t kShootAgainFrames = 120;

void stop_spinner(Engine& e) { rules(e).spinner_speed = 0; }

// The ball's ramp and scoop shots times the multiplier, paid multiplier times.
void pay_ramp_bonus(Engine& e) {
  const uint16_t multiplier = Player(e.g).bonus_multiplier();
  // For example, 7 shots with multiplier 3 give a part of 7 × 3 × 1000 = 21,000. It is paid 3
  // times, for 63,000 in all.
  const uint32_t part = uint32_t(rules(e).ramp_count) * multiplier * kBonusPerShot;
  for (int k = 0; k < multiplier; ++k) award(e, part);
}

void clear_ramps_and_counter(Engine& e) {
  // Reset last, after pay_ramp_bonus has read the count.
  rules(e).ramp_count = 0;
  for (int n = 0; n < kCounterLamps; ++n)
    set_lamp(e.g, table4_data::kFirstCounterLamp + n, kCounterOff);
}

constexpr engine::EndOfBallRows kEndOfBall{
    .first = stop_spinner,
    .at_rest = engine::AtRest::kNotShown,
    .bonus = pay_ramp_bonus,
    .extra_ball = {.caption_row = 180, .frames = kShootAgainFrames, .waits_with_one_player = false},
    .closing = {.wait_first = true, .clears = true, .wait_before = false, .wait_after = false},
    .last = clear_ramps_and_counter,
};

}  // namespace

void end_of_ball(Engine& e) { engine::end_of_ball(e, kEndOfBall); }

void before_game_over(Engine& e) { engine::show_table_at_rest(e); }

}  // namespace table4
