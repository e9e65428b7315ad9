#include "tables/table3/tests/rules_fixture.h"

#include <algorithm>

#include "engine/ball_drawing.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/start_up.h"
#include "engine/testing/art_kit.h"
#include "graphics/dot_fonts.h"
#include "graphics/video.h"

namespace table3::test {
namespace {

constexpr uint8_t kFloor = 20;
using Dots = std::vector<uint16_t>;

struct Area {
  uint8_t colour;
  int x0, y0, x1, y1;
};

// A few pixels of each of table3's switches and slingshots at their places.
constexpr Area kAreas[] = {
    {0xB8, 69, 300, 72, 303},   {0xB8, 200, 300, 203, 303}, {0xF0, 16, 121, 20, 125},
    {0xF0, 212, 122, 215, 125}, {0xF1, 28, 132, 30, 134},   {0xF1, 16, 208, 18, 210},
    {0xF2, 37, 30, 38, 31},     {0xF3, 38, 184, 40, 187},   {0xF4, 64, 73, 66, 75},
    {0xF4, 225, 65, 227, 68},   {0xF5, 14, 17, 16, 19},     {0xF6, 18, 321, 20, 323},
    {0xF6, 269, 307, 271, 309}, {0xF7, 40, 302, 47, 302},   {0xF8, 227, 84, 229, 86},
    {0xF9, 39, 108, 40, 109},   {0xFA, 47, 101, 49, 103},   {0xFB, 230, 174, 230, 174},
    {0xFC, 231, 175, 233, 177}, {0xFD, 43, 374, 43, 376},   {0xFD, 250, 372, 250, 374},
    {0xFE, 244, 27, 246, 29},
};

std::vector<uint8_t> area_picture() {
  engine::test::PictureArt p(kFloor);
  for (const Area& a : kAreas) p.rect(a.x0, a.y0, a.x1, a.y1, a.colour);
  return p.pixels;
}

Dots dots_until_end(const engine::GameState& state);

}  // namespace

FixtureData::FixtureData() : picture(area_picture()), palette(768) {
  art.fill(view);
  view.picture = picture;
  view.palette = palette;
  view.upper_flipper_shapes = art.shapes_of(2);
}

Table3Test::Table3Test() : TableMachine(fixture.view, make_profile), picture(fixture.picture) {
  engine::reset_game_state(e);
  gfx::init_video(m, graphics);
  gfx::select_draw_page(m, graphics, 0);
  while (m.in(0x3DA) & 8) m.wait();
  g.picture = picture.data();
  g.attract_counter = 1;
}

void Table3Test::ball_at(int16_t x, int16_t y, int16_t vx, int16_t vy, uint8_t level) {
  g.cur_x = x;
  g.cur_y = y;
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.current_ball_level = level;
  g.ball_moved_by_rule = 0;
}

void Table3Test::hit(uint8_t colour) {
  g.trigger_cooldown = 0;
  engine::dispatch_playfield_event(e, colour);
}

int Table3Test::hold_calls(uint8_t colour) {
  const int16_t x = g.cur_x, y = g.cur_y;
  hit(colour);
  int calls = 0;
  while (g.cur_x == x && g.cur_y == y && calls < 1000) {
    g.ball_moved_by_rule = 0;
    hit(colour);
    ++calls;
  }
  return calls;
}

uint32_t Table3Test::score() const { return engine::player_score(g); }
void Table3Test::set_score(uint32_t s) { engine::set_player_score(g, s); }

bool Table3Test::showing(const std::string& text, uint8_t font, uint8_t effect, uint16_t start,
                         const std::vector<Appended>& appended) {
  engine::GameState scratch_state;
  gfx::Graphics scratch_graphics(profile.graphics);
  engine::Engine scratch{m, scratch_state, scratch_graphics, profile, &rules};
  engine::show_message(scratch, text, font, effect, start);
  for (const Appended& a : appended) {
    if (a.large) {
      gfx::append_dots_large(scratch_graphics, a.text, a.at);
    } else {
      gfx::append_dots_medium(scratch_graphics, a.text, a.at);
    }
  }
  return g.message_style == effect && dots_until_end(g) == dots_until_end(scratch_state);
}

namespace {
Dots dots_until_end(const engine::GameState& state) {
  const auto end = std::search_n(state.message_dots.begin(), state.message_dots.end(), 1, 0);
  return Dots(state.message_dots.begin(), end);
}
}  // namespace

}  // namespace table3::test
