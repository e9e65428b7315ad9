/*
 * Draws scores on the panel, skipped in demo mode, and formats numbers for messages.
 */
#include "engine/score_display.h"

#include "engine/player_block.h"
#include "engine/state.h"
#include "graphics/score_panel.h"

namespace engine {

void update_score_display(Engine& e, uint32_t score) {
  if (!e.g.demo) gfx::draw_score(e.machine, e.gfx, score);
}

void show_score(Engine& e) { update_score_display(e, player_score(e.g)); }

void award(Engine& e, uint32_t points) {
  add_to_score(e.g, points);
  show_score(e);
}

std::string_view number_text(GameState& g, uint32_t value) {
  gfx::format_score(value, g.number_text);
  return std::string_view(g.number_text.data());
}

void write_two_digits(char* at, unsigned n) {
  // For example, 7 gives " 7", 42 gives "42" and 150 is capped to "99".
  if (n > 99) n = 99;
  at[0] = n >= 10 ? char('0' + n / 10) : ' ';
  at[1] = char('0' + n % 10);
}

}  // namespace engine
