/*
 * Provides two of table7's award helpers: say shows text on message row 1, and count_ghost_bonus
 * advances the ghost bonus count kept in the low half of bonus_total.
 */
#include "tables/table7/awards.h"
#include "table7_data.h"

#include "engine/player_block.h"
#include "engine/score_display.h"
#include "tables/table7/player_state.h"

namespace table7 {

void say(Engine& e, std::string_view text, uint8_t style, uint8_t font) {
  // show_message takes the font before the style, the reverse of say's order.
  engine::show_message(e, text, font, style, message_at(1));
}

void count_ghost_bonus(GameState& g) {
  const uint16_t count = uint16_t(ghost_bonus_count(g) + 1);
  // Only the low 16 bits change; the high half of bonus_total is kept. A count of 3 becomes 4 and
  // lamp kGhostBonusLampBelow + 4 pulses. Past kGhostBonusLamps the count still grows but lights
  // no lamp.
  g.bonus_total = (g.bonus_total & 0xFFFF0000u) | count;
  if (count <= kGhostBonusLamps) set_lamp(g, table7_data::kGhostBonusLampBelow + count, kPulse);
}

}  // namespace table7
