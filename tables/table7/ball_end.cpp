#include "tables/table7/ball_end.h"

#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "graphics/score_panel.h"
#include "platform/machine.h"
#include "tables/table7/awards.h"
#include "tables/table7/glow.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

using engine::kFontLarge;
using engine::message_at;
namespace style = engine::style;

constexpr uint32_t kGhostBonusValue = 100'000;
constexpr int kShortWait = 40;
constexpr int kLongWait = 120;

// Tilted: no bonus, and a lit extra ball is lost. Otherwise the ghost bonus is paid.
void settle_bonus(engine::Engine& e) {
  engine::GameState& g = e.g;
  if (g.tilted) {
    set_lamp(g, kExtraBallLamp, kOff);
    g.shoot_again_pending = 0;
    g.tilted = 0;
    return;
  }
  const uint16_t count = ghost_bonus_count(g);
  g.bonus_total = count * kGhostBonusValue;
  if (count != 0)
    for (int n = 1; n <= kGhostBonusLamps; ++n) set_lamp(g, kGhostBonusLampBelow + n, kOff);
  engine::add_to_score(g, g.bonus_total);
  engine::show_total_bonus(e, "TOTAL BONUS", message_at(120), message_at(150, 80), g.bonus_total);
  engine::wait_frames(e, kShortWait);
  show_score(e);
  engine::wait_frames(e, kLongWait);
}

// A counted ball: the extra ball keeps the turn, else the next player or ball.
void count_the_ball(engine::Engine& e) {
  engine::GameState& g = e.g;
  engine::show_table_at_rest(e);
  animate_ghost_glow(e);
  settle_bonus(e);
  if (g.shoot_again_pending == 1) {
    g.shoot_again_pending = 0;
    set_lamp(g, kExtraBallLamp, kOff);
    engine::show_message(e, "SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(180));
    engine::wait_frames(e, kLongWait);
    return;
  }
  gfx::clear_status_area(e.machine, e.gfx);
  engine::draw_status_line(e);
  engine::wait_frames(e, kShortWait);
  engine::next_turn(e);
}

}  // namespace

void end_of_ball(engine::Engine& e) {
  engine::GameState& g = e.g;
  g.balls.ball_level[0] = 0;
  g.balls.ball_level[1] = 0;
  rules(e).gate_closed = 0;
  set_shooter_gate(e);
  if (!g.tilted && engine::player_score(g) == g.score_at_ball_start) {
    engine::show_message(e, "TRY AGAIN", kFontLarge, style::kSlideLeft, message_at(120));
  } else {
    count_the_ball(e);
  }
  engine::wait_frame_plain(e);
  gfx::clear_status_area(e.machine, e.gfx);
  engine::draw_status_line(e);
  engine::wait_frame_plain(e);
  g.bonus_total = 0;
  g.score_at_ball_start = engine::player_score(g);
}

void before_game_over(engine::Engine& e) { engine::wait_frames(e, kShortWait); }

}  // namespace table7
