/*
 * Lets rule handlers override the current ball's place and speed; every setter raises
 * ball_moved_by_rule, which skips drawing the ball on this pass.
 */
#include "engine/ball_moves.h"

namespace engine {

void place_ball(GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy) {
  g.cur_x = x;
  g.cur_y = y;
  set_ball_speed(g, vx, vy);
}

void set_ball_speed(GameState& g, int16_t vx, int16_t vy) {
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.ball_moved_by_rule = 1;
}

void one_way_gate(GameState& g, GatePasses passes, int16_t extra_speed, int16_t step) {
  const int way = int(passes);
  // For a rightwards gate with vx -50, extra_speed 10 and step 4, vx becomes 60 and x moves 4; a
  // vx of 0 also turns back.
  if (g.cur_vx * way > 0) return;
  g.cur_vx = int16_t(-g.cur_vx + way * extra_speed);
  g.cur_x = int16_t(g.cur_x + way * step);
  g.ball_moved_by_rule = 1;
}

}  // namespace engine
