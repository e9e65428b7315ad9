#include "tables/table3/shots.h"

#include "engine/player_block.h"
#include "engine/score_display.h"
#include "graphics/score_panel.h"
#include "tables/table3/player_state.h"

namespace table3 {

void award(engine::Engine& e, uint32_t amount) {
  engine::add_to_score(e.g, amount);
  engine::update_score_display(e, engine::player_score(e.g));
}

void hold_ball(engine::GameState& g, int lamp) {
  g.ball_moved_by_rule = 1;
  g.cur_vx = 0;
  g.cur_vy = 0;
  g.trigger_cooldown = kHoldCooldown;
  set_lamp(g, lamp, kLit);
}

void place_ball(engine::GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy) {
  g.cur_x = x;
  g.cur_y = y;
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.ball_moved_by_rule = 1;
}

void start_mode(engine::GameState& g, uint16_t mode) {
  Player p(g);
  g.mode_seconds = p.timer_setting();
  p.timer_setting() = 20;
  g.mode_frames = 0;
  g.mode = mode;
}

void end_mode(engine::GameState& g) {
  g.mode = 0;
  g.mode_seconds = 0;
  g.mode_frames = 0;
}

std::string_view ten_digits(engine::GameState& g, uint32_t value) {
  gfx::format_score(value, g.number_text);
  return std::string_view(g.number_text.data() + 1, 10);
}

}  // namespace table3
