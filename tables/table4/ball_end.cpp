#include "tables/table4/ball_end.h"

#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/score_panel.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

using engine::GameState;
using engine::kFontLarge;
using engine::message_at;
namespace style = engine::style;

constexpr uint32_t kBonusPerShot = 1000;
constexpr int kShootAgainWaitEighths = 15;  // 120 frames

void pay_ramp_bonus(engine::Engine& e) {
  const uint16_t multiplier = Player(e.g).bonus_multiplier();
  const uint32_t part = uint32_t(rules(e).ramp_count) * multiplier * kBonusPerShot;
  for (int k = 0; k < multiplier; ++k) award(e, part);
}

// A counted ball: the bonus unless tilted, then the extra ball or the next turn.
void count_the_ball(engine::Engine& e) {
  GameState& g = e.g;
  if (g.tilted) {
    g.tilted = 0;
    g.shoot_again_pending = 0;
  } else {
    pay_ramp_bonus(e);
  }
  if (g.shoot_again_pending) {
    g.shoot_again_pending = 0;
    engine::show_message(e, "SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(180));
    if (g.players > 1) engine::wait_frames_x8(e, kShootAgainWaitEighths);
    return;
  }
  gfx::clear_status_area(e.machine, e.gfx);
  engine::draw_status_line(e);
  engine::next_turn(e);
}

}  // namespace

void end_of_ball(engine::Engine& e) {
  GameState& g = e.g;
  rules(e).spinner_speed = 0;
  g.balls.ball_level[0] = 0;
  g.balls.ball_level[1] = 0;
  if (!g.tilted && engine::player_score(g) == g.score_at_ball_start) {
    engine::show_message(e, e.table.flow.ball_save, kFontLarge, style::kSlideLeft,
                         message_at(120));
  } else {
    count_the_ball(e);
  }
  engine::wait_frame(e);
  gfx::clear_status_area(e.machine, e.gfx);
  engine::draw_status_line(e);
  rules(e).ramp_count = 0;
  g.score_at_ball_start = engine::player_score(g);
  for (int n = 0; n < kCounterLamps; ++n) set_lamp(g, kFirstCounterLamp + n, kCounterOff);
}

void before_game_over(engine::Engine& e) { engine::show_table_at_rest(e); }

}  // namespace table4
