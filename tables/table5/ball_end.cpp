#include "tables/table5/ball_end.h"

#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "graphics/score_panel.h"
#include "tables/table5/outlane_gate.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

using engine::Engine;
using engine::GameState;
using engine::message_at;

constexpr uint32_t kLadderStep = 1'000;
// The caption is centred 10 pixels left of the middle.
constexpr uint16_t kCaptionAt = message_at(120) - 10;
constexpr uint16_t kNumberAt = message_at(150, 14);

void put_out_ladder(GameState& g) {
  for (uint32_t n = 1; n <= kBonusCount; ++n) set_lamp(g, kBonusLadderLampBelow + int(n), kUnlit);
}

void pay_ladder(Engine& e) {
  GameState& g = e.g;
  g.bonus_total = g.bonus_total * kLadderStep * Player(g).bonus_multiplier();
  put_out_ladder(g);
  engine::show_total_bonus(e, "TOTAL BONUS", kCaptionAt, kNumberAt, g.bonus_total);
  engine::add_to_score(g, g.bonus_total);
  engine::wait_frames_x8(e, 15);
}

void show_status_line(Engine& e) {
  gfx::clear_status_area(e.machine, e.gfx);
  engine::draw_status_line(e);
}

}  // namespace

void end_of_ball(Engine& e) {
  GameState& g = e.g;
  raise_bumper_value(g);
  close_outlane_gate(e);
  engine::wait_frames_x8(e, 1);
  engine::show_table_at_rest(e);
  if (g.tilted) {
    g.shoot_again_pending = 0;
    set_lamp(g, kExtraBallLamp, kUnlit);
    put_out_ladder(g);
    g.tilted = 0;
  } else {
    pay_ladder(e);
  }
  if (g.shoot_again_pending) {
    g.shoot_again_pending = 0;
    set_lamp(g, kExtraBallLamp, kUnlit);
    engine::wait_frames_x8(e, 5);
  } else {
    show_status_line(e);
    engine::wait_frames_x8(e, 5);
    engine::next_turn(e);
  }
  show_status_line(e);
  g.bonus_total = 0;
}

}  // namespace table5
