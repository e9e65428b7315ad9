/*
 * Table2's award words are implemented here. message centres text on a view-window row.
 * append_value blanks the shared number_text buffer, formats the score into it and appends it in
 * the medium dot font at row 30. sound only stores the effect in the game state.
 */
#include "tables/table2/awards.h"

#include <algorithm>

#include "engine/player_block.h"
#include "engine/score_display.h"
#include "graphics/dot_fonts.h"
#include "graphics/score_panel.h"

namespace table2 {

constexpr int kValueRow = 30;

void message(engine::Engine& e, std::string_view text, uint8_t font, uint8_t style, int row) {
  engine::show_message(e, text, font, style, engine::message_at(row));
}

void append_value(engine::Engine& e, uint32_t value, int x) {
  auto& text = e.g.number_text;
  // The whole shared buffer is blanked first, so characters from an earlier, longer text do not
  // stay behind what format_score writes.
  std::fill(text.begin(), text.end(), ' ');
  gfx::format_score(value, text);
  text[11] = 0;  // a blank and the ten characters
  gfx::append_dots_medium(e.gfx, std::string_view(text.data()), engine::message_at(kValueRow, x));
}

void sound(engine::GameState& g, int16_t effect) { g.sound_request = effect; }

}  // namespace table2
