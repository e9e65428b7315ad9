/*
 * Runs the end of a ball, either through the table's own end_of_ball hook or through the engine's
 * sequence driven by an EndOfBallRows, whose hooks and flags reshape it. The sequence shows the
 * ball-save message if the score has not moved since the ball started; otherwise it counts the
 * ball. Counting covers the rest view, the bonus or the tilt cancellation, and the clearing of
 * bonus counts. It then takes either the shoot-again path or the hand-over through next_turn,
 * which may end the game. The status area is redrawn last, and the score that the next ball's save
 * compares with is recorded.
 */
#include "engine/end_of_ball.h"

#include "engine/bonus_count.h"
#include "engine/flipper_display.h"
#include "engine/frame_wait.h"
#include "engine/game_over.h"
#include "engine/page_flip.h"
#include "engine/player_block.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/status_line.h"
#include "engine/table_profile.h"
#include "graphics/score_panel.h"

namespace engine {
namespace {

constexpr uint8_t kEndOfBallSound = 7;
constexpr int kRestViewAboveLimit = 120;

void start_counted_ball(Engine& e) {
  play_sound_effect(e, kEndOfBallSound);
  run_hook(e.table.flow.ball_end.per_ball_reset, e);
}

void run_flow_extra_ball_step(Engine& e) { run_hook(e.table.flow.ball_end.shoot_again_used, e); }

// The engine's default rows: the save message in the medium font at row 1, the end-of-ball sound
// and the table's per_ball_reset before counting, count_and_pay_bonus as the bonus, and the flow's
// shoot_again_used hook on an extra ball.
constexpr EndOfBallRows kEngineRows{
    .save_font = kFontMedium,
    .save_at = message_at(1),
    .count_first = start_counted_ball,
    .bonus = count_and_pay_bonus,
    .extra_ball = {.used = run_flow_extra_ball_step, .caption_row = 160, .frames = 40},
    .status_before_next_turn = false,
};

// The ball is saved only if the table has a save caption, the ball is not tilted, and the player's
// score has not changed since the ball started.
bool ball_saved(Engine& e) {
  const GameState& g = e.g;
  return e.table.flow.ball_end.ball_save && !g.tilted && player_score(g) == g.score_at_ball_start;
}

void set_extra_ball_lamp(GameState& g, const ExtraBallRows& rows) {
  // A negative lamp number means no lamp.
  if (rows.lamp >= 0) lamp_state(g, rows.lamp) = rows.lamp_state;
}

void cancel_for_tilt(Engine& e, const EndOfBallRows& rows) {
  GameState& g = e.g;
  // A tilt forfeits the mode totals and any pending extra ball, and no bonus is paid; clearing
  // tilted lets the next ball start untilted.
  for (const ModeTotal& mode : e.table.flow.ball_end.mode_totals) mode.total(e) = 0;
  if (rows.extra_ball.tilt_sets_lamp) set_extra_ball_lamp(g, rows.extra_ball);
  run_hook(rows.on_tilt, e);
  g.shoot_again_pending = 0;
  g.tilted = 0;
}

void use_extra_ball(Engine& e, const ExtraBallRows& rows) {
  GameState& g = e.g;
  g.shoot_again_pending = 0;
  set_extra_ball_lamp(g, rows);
  run_hook(rows.used, e);
  if (rows.caption_row >= 0) {
    show_message(e, "SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(rows.caption_row));
  }
  // With one player the wait is skipped unless waits_with_one_player is set.
  if (rows.waits_with_one_player || g.players > 1) wait_frames(e, rows.frames);
}

void count_the_ball(Engine& e, const EndOfBallRows& rows) {
  GameState& g = e.g;
  run_hook(rows.count_first, e);
  if (rows.at_rest != AtRest::kNotShown) {
    show_table_at_rest(e, rows.at_rest == AtRest::kWithFrameWaits);
  }
  run_hook(rows.after_rest, e);
  if (g.tilted) {
    cancel_for_tilt(e, rows);
  } else {
    run_hook(rows.bonus, e);
  }
  // The counts are cleared on both the tilt path and the paid path.
  clear_bonus_counts(e);
  if (g.shoot_again_pending) {
    use_extra_ball(e, rows.extra_ball);
    // An extra ball keeps the same player and ball number, so next_turn is not called.
    return;
  }
  if (rows.status_before_next_turn) redraw_status_line(e);
  wait_frames(e, rows.frames_before_next_turn);
  next_turn(e);
  run_hook(rows.after_next_turn, e);
}

void status_for_next_ball(Engine& e, const StatusRedraw& rows) {
  void (*const wait)(Engine&) = rows.plain_waits ? wait_frame_plain : wait_frame;
  if (rows.wait_first) wait(e);
  if (rows.clears) gfx::clear_status_area(e.machine, e.gfx);
  if (rows.wait_before) wait(e);
  draw_status_line(e);
  if (rows.wait_after) wait(e);
}

}  // namespace

void show_table_at_rest(Engine& e, bool frame_waits) {
  // One pass per page, so both pages show the flippers at rest, with the view 120 rows above
  // view_limit.
  for (int page = 0; page < 2; ++page) {
    if (frame_waits) wait_frame(e);
    show_flippers_at_rest(e);
    flip_to_view_row(e, int16_t(e.g.view_limit - kRestViewAboveLimit));
  }
}

void next_turn(Engine& e) {
  GameState& g = e.g;
  // With 2 players and player 2 current, ball_number rises and play returns to player 1; reaching
  // balls_per_game + 1 runs game_over.
  uint8_t incoming = uint8_t(g.current_player + 1);
  if (g.current_player >= g.players) {
    ++g.ball_number;
    if (g.ball_number == g.balls_per_game + 1) game_over(e);
    incoming = 1;
  }
  const PlayerRows& players = e.table.flow.players;
  // change_player receives the number of player blocks the table declares.
  change_player(g, int(players.block_start.size()), incoming, players.lamp_refresh);
}

void run_end_of_ball(Engine& e) {
  if (e.table.flow.ball_end.end_of_ball) {
    e.table.flow.ball_end.end_of_ball(e);
  } else {
    end_of_ball(e);
  }
}

void end_of_ball(Engine& e) { end_of_ball(e, kEngineRows); }

void end_of_ball(Engine& e, const EndOfBallRows& rows) {
  GameState& g = e.g;
  run_hook(rows.first, e);
  if (rows.resets_levels) {
    g.balls.ball_level[0] = 0;
    g.balls.ball_level[1] = 0;
  }
  if (ball_saved(e)) {
    show_message(e, e.table.flow.ball_end.ball_save, rows.save_font, rows.save_style, rows.save_at);
  } else if (rows.counts_demo_ball || !g.demo) {
    count_the_ball(e, rows);
  }
  status_for_next_ball(e, rows.closing);
  // What the next ball's save compares with.
  if (e.table.flow.ball_end.ball_save) g.score_at_ball_start = player_score(g);
  // Zeroed on every path, including the save, so no total carries into the next ball.
  g.bonus_total = 0;
  run_hook(rows.last, e);
}

}  // namespace engine
