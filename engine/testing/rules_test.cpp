/*
 * Helpers behind the rules tests' fixture: painting areas on a floor picture, putting the VGA and
 * the state into table mode, placing a handler's ball, reading the DAC, and collecting the dots a
 * message leaves.
 */
#include "engine/testing/rules_test.h"

#include <algorithm>

#include "engine/ball_drawing.h"
#include "engine/messages.h"
#include "engine/start_up.h"
#include "engine/testing/art_kit.h"
#include "graphics/video.h"

namespace engine::test {

std::vector<uint8_t> area_picture(std::span<const Area> areas) {
  PictureArt p(kFixtureFloor);
  for (const Area& a : areas) p.rect(a.x0, a.y0, a.x1, a.y1, a.colour);
  return p.pixels;
}

Dots dots_until_end(const GameState& state) {
  // The dot list ends at the first zero; with no zero, every entry is returned.
  const auto end = std::search_n(state.message_dots.begin(), state.message_dots.end(), 1, 0);
  return Dots(state.message_dots.begin(), end);
}

void enter_table_mode(pc::Machine& m, gfx::Graphics& graphics, Engine& e, uint8_t* picture) {
  reset_game_state(e);
  gfx::init_video(m, graphics);
  gfx::select_draw_page(m, graphics, 0);
  while (m.in(0x3DA) & 8) m.wait();
  e.g.picture = picture;
}

void put_ball(GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy, uint8_t level) {
  g.cur_x = x;
  g.cur_y = y;
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.current_ball_level = level;
  g.ball_moved_by_rule = 0;
}

std::array<uint8_t, 3> read_dac(pc::Machine& m, uint8_t index) {
  // Writing the read index, then reading the data port three times, yields the entry's red, green
  // and blue.
  m.out(0x3C7, index);
  return {m.in(0x3C9), m.in(0x3C9), m.in(0x3C9)};
}

Dots scratch_dots(pc::Machine& m, const TableProfile& profile, RuleState rules,
                  const std::function<void(Engine&)>& show) {
  GameState scratch_state;
  gfx::Graphics scratch_graphics(profile.graphics);
  TableProfile plain = profile;
  // plain is a copy, so show runs without the hook while the caller's profile keeps it.
  plain.effects.after_show_message = nullptr;
  Engine scratch{m, scratch_state, scratch_graphics, plain, rules};
  show(scratch);
  return dots_until_end(scratch_state);
}

}  // namespace engine::test
