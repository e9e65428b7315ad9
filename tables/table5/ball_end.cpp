/*
 * Ends a table5 ball by handing a constant step table to the engine's shared end_of_ball. The
 * table's first step raises the bumper value, closes the outlane gate and waits 8 frames. On tilt
 * the step only puts out the bonus ladder lamps, and the bonus step turns bonus_total into points.
 * The extra-ball and closing entries, and kStepFrames as the wait before the next turn, are
 * settings the shared routine reads.
 */
#include "tables/table5/ball_end.h"
#include "table5_data.h"

#include "engine/bonus_count.h"
#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "tables/table5/outlane_gate.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

using engine::message_at;

constexpr uint32_t kLadderStep = 1'000;
constexpr uint16_t kStepFrames = 40;
// The caption is centred 10 pixels left of the middle.
constexpr uint16_t kCaptionAt = message_at(120) - 10;
constexpr uint16_t kNumberAt = message_at(150, 14);

// The bumper value is raised before the gate closes, and the 8-frame wait follows both.
void raise_bumpers_and_close_gate(Engine& e) {
  raise_bumper_value(e.g);
  close_outlane_gate(e);
  engine::wait_frames(e, 8);
}

// The ladder lamps are kBonusLadderLampBelow + 1 through kBonusLadderLampBelow + kBonusCount, so
// the base itself is never touched.
void put_out_ladder(Engine& e) {
  for (uint32_t n = 1; n <= kBonusCount; ++n)
    set_lamp(e.g, table5_data::kBonusLadderLampBelow + int(n), kUnlit);
}

// bonus_total arrives as a count of ladder steps and is replaced by points before it is shown, so
// the number shown and the number added agree: 6 steps at 2x become 6 × 1000 × 2 = 12,000. The
// final wait is 3 × 40 = 120 frames.
void pay_ladder(Engine& e) {
  GameState& g = e.g;
  g.bonus_total = g.bonus_total * kLadderStep * Player(g).bonus_multiplier();
  put_out_ladder(e);
  engine::show_total_bonus(e, "TOTAL BONUS", kCaptionAt, kNumberAt, g.bonus_total);
  engine::add_to_score(g, g.bonus_total);
  engine::wait_frames(e, 3 * kStepFrames);
}

constexpr engine::EndOfBallRows kEndOfBall{
    .first = raise_bumpers_and_close_gate,
    .resets_levels = false,
    .on_tilt = put_out_ladder,
    .bonus = pay_ladder,
    .extra_ball = {.lamp = table5_data::kExtraBallLamp,
                   .lamp_state = kUnlit,
                   .tilt_sets_lamp = true,
                   .frames = kStepFrames},
    .frames_before_next_turn = kStepFrames,
    .closing = {.clears = true, .wait_before = false, .wait_after = false},
};

}  // namespace

void end_of_ball(Engine& e) { engine::end_of_ball(e, kEndOfBall); }

}  // namespace table5
