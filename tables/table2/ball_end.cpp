/*
 * Table2's end of ball is a row set handed to the shared engine routine: the ball-save message,
 * the tilt and bonus callbacks, the extra-ball lamp and caption, and a last step that reopens the
 * shooter gate. The bonus computes the ball's total from six shot counters and adds it times the
 * multiplier to the score in one step. It then shows and redraws the score, waits the bonus frames
 * and zeroes the counters.
 */
#include "tables/table2/ball_end.h"
#include "table2_data.h"

#include "engine/bonus_count.h"
#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/state.h"
#include "tables/table2/glow.h"
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

using engine::message_at;

constexpr int kBonusFrames = 180;

uint32_t bonus_of_ball(const Table2Rules& r) {
  // Worked example: 2 station shots and 3 asteroid shots give 2 × 250,000 + 3 × 60,000 = 680,000.
  return 250'000u * (r.station_shots + r.mode_starts + r.satellite_shots) +
         60'000u * (r.asteroid_shots + r.fleet_hits) + 50'000u * r.jackpot_ramp_shots;
}

// This is also the tilt callback, so a tilted ball's counters are dropped without being paid.
void clear_bonus_counters(Engine& e) {
  Table2Rules& r = rules(e);
  r.station_shots = 0;
  r.mode_starts = 0;
  r.satellite_shots = 0;
  r.asteroid_shots = 0;
  r.jackpot_ramp_shots = 0;
  r.fleet_hits = 0;
}

// The ball's bonus shown once and paid times the multiplier.
void pay_ball_bonus(Engine& e) {
  GameState& g = e.g;
  const uint16_t multiplier = Player(g).bonus_multiplier();
  g.bonus_total = bonus_of_ball(rules(e));
  char caption[] = "TOTAL BONUS X ";
  // sizeof counts the terminating zero, so size - 2 is the trailing blank, which becomes the
  // multiplier digit. Only one digit fits.
  caption[sizeof caption - 2] = char('0' + multiplier);
  engine::add_to_score(g, g.bonus_total * multiplier);
  engine::show_total_bonus(e, caption, message_at(120), message_at(150, 80), g.bonus_total);
  engine::update_score_display(e, engine::player_score(g));
  engine::wait_frames(e, kBonusFrames);
  // The counters are cleared only after bonus_total has been read from them and shown, and before
  // the next ball starts counting.
  clear_bonus_counters(e);
}

void open_gate(Engine& e) {
  rules(e).gate_closed = 0;
  set_lamp(e.g, table2_data::kGateLamp, kLit);
  set_shooter_gate(e);
}

constexpr engine::EndOfBallRows kEndOfBall{
    .save_style = style::kSlideRight,
    .save_at = message_at(1),
    .counts_demo_ball = false,
    .at_rest = engine::AtRest::kWithoutFrameWaits,
    .on_tilt = clear_bonus_counters,
    .bonus = pay_ball_bonus,
    .extra_ball = {.lamp = table2_data::kExtraBallLamp,
                   .lamp_state = kUnlit,
                   .caption_row = 170,
                   .frames = kBonusFrames},
    .closing = {.wait_first = true, .clears = true},
    .last = open_gate,
};

}  // namespace

void end_of_ball(Engine& e) { engine::end_of_ball(e, kEndOfBall); }

}  // namespace table2
