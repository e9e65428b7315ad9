#include "tables/table6/ball_end.h"

#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/operator_menu.h"
#include "engine/scan_codes.h"
#include "engine/state.h"
#include "table6_data.h"
#include "tables/table6/player_state.h"

namespace table6 {
namespace {

void per_ball_reset(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  p.red_bumpers_on() = 0;
  p.yellow_bumpers_on() = 0;
  rules(e).ring_hits.fill(0);
  // A hold cut short (a tilt, a ball gone off the scoop) must not shorten the next catch.
  rules(e).scoop_hold = 0;
  p.left_lane_step() = 0;
  advance_lit_lane(g);
  g.sound_request = table6_data::kServeSound;
  set_lamps(g, table6_data::kFirstRedBumperLamp, table6_data::kLastBumperLamp, kUnlit);
}

void put_out_palette_lamps(Engine& e) {
  set_lamps(e.g, table6_data::kFirstPaletteLamp, kLamps, kPaletteOff);
}

// No ball save, no bonus, no extra ball; a demo ball is not counted.
constexpr engine::EndOfBallRows kEndOfBall{
    .resets_levels = false,
    .counts_demo_ball = false,
    .at_rest = engine::AtRest::kNotShown,
    .after_next_turn = put_out_palette_lamps,
    .closing = {.clears = true, .wait_before = false, .wait_after = false},
    .last = per_ball_reset,
};

}  // namespace

void after_start_message(Engine& e) { advance_lit_lane(e.g); }

void key_param_editor(Engine& e) {
  if (e.g.last_scan_code != engine::scan::kF1) return;
  engine::edit_physics_params(e);
  // The Esc that ends the editor would open the operator menu in the next frame.
  while (e.g.last_scan_code == engine::scan::kEsc) engine::wait_frame(e);
}

void end_of_ball(Engine& e) { engine::end_of_ball(e, kEndOfBall); }

void before_game_over(Engine& e) { engine::show_table_at_rest(e); }

}  // namespace table6
