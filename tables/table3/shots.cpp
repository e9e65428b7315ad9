/*
 * Helpers the handlers share for holding the ball, running timed modes and formatting numbers.
 */
#include "tables/table3/shots.h"

#include "engine/ball_moves.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "graphics/score_panel.h"
#include "tables/table3/player_state.h"

namespace table3 {

void hold_ball(GameState& g, int lamp) {
  engine::stop_ball(g);
  g.trigger_cooldown = kHoldCooldown;
  set_lamp(g, lamp, kLit);
}

void start_mode(GameState& g, uint16_t mode) {
  Player p(g);
  // The mode runs for the player's current setting, which then returns to 20, so a raised timer
  // lasts for one mode.
  g.mode_seconds = p.timer_setting();
  p.timer_setting() = 20;
  g.mode_frames = 0;
  g.mode = mode;
}

void end_mode(GameState& g) {
  g.mode = 0;
  g.mode_seconds = 0;
  g.mode_frames = 0;
}

std::string_view ten_digits(GameState& g, uint32_t value) {
  gfx::format_score(value, g.number_text);
  return std::string_view(g.number_text.data() + 1, 10);
}

}  // namespace table3
