#include "tables/table2/awards.h"

#include <algorithm>

#include "engine/player_block.h"
#include "engine/score_display.h"
#include "graphics/dot_fonts.h"
#include "graphics/score_panel.h"

namespace table2 {

constexpr int kValueRow = 30;

void award(engine::Engine& e, uint32_t points) {
  engine::add_to_score(e.g, points);
  engine::update_score_display(e, engine::player_score(e.g));
}

void message(engine::Engine& e, std::string_view text, uint8_t font, uint8_t style, int row) {
  engine::show_message(e, text, font, style, engine::message_at(row));
}

void append_value(engine::Engine& e, uint32_t value, int x) {
  auto& text = e.g.number_text;
  std::fill(text.begin(), text.end(), ' ');
  gfx::format_score(value, text);
  text[11] = 0;  // a blank and the ten characters
  gfx::append_dots_medium(e.gfx, std::string_view(text.data()), engine::message_at(kValueRow, x));
}

void sound(engine::GameState& g, int16_t effect) { g.sound_request = effect; }

void move_ball(engine::GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy) {
  g.cur_x = x;
  g.cur_y = y;
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.ball_moved_by_rule = 1;
}

}  // namespace table2
