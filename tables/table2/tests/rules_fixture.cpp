#include "tables/table2/tests/rules_fixture.h"

#include <algorithm>

#include "engine/ball_drawing.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/start_up.h"
#include "engine/testing/art_kit.h"
#include "graphics/video.h"
#include "tables/table2/awards.h"
#include "tables/table2/devil_moon.h"

namespace table2::test {
namespace {

using engine::test::linear;
using engine::test::planar;
using engine::test::short_linear;
using engine::test::solid;

struct Area {
  uint8_t colour;
  int x0, y0, x1, y1;
};

// The kickers at their places, and the gate line's floor.
constexpr Area kAreas[] = {
    {0xD0, 235, 14, 269, 48},   {0xD0, 78, 65, 106, 93},    {0xD1, 31, 61, 59, 89},
    {0xD2, 61, 20, 89, 48},     {0xD0, 55, 297, 77, 333},   {0xD0, 215, 298, 237, 334},
    {173, 294, 291, 313, 304},
};

std::vector<uint8_t> area_picture() {
  engine::test::PictureArt p(kFloor);
  for (const Area& a : kAreas) p.rect(a.x0, a.y0, a.x1, a.y1, a.colour);
  return p.pixels;
}

Table2Test* current_test = nullptr;

Dots dots_until_end(const engine::GameState& state) {
  const auto end = std::search_n(state.message_dots.begin(), state.message_dots.end(), 1, 0);
  return Dots(state.message_dots.begin(), end);
}

}  // namespace

FixtureData::FixtureData()
    : picture(area_picture()), palette(768), ball(short_linear(15, 14, solid(30))),
      plunger(planar(300, 0, 3, 39, solid(60))), banner(linear(64, 3, 66, 13, solid(61))),
      locked_ball(linear(0, 0, 14, 14, solid(62))) {
  sprites.reserve(200);
  const auto keep = [this](std::vector<uint8_t> s) {
    sprites.push_back(std::move(s));
    return sprites.back().data();
  };
  for (int f = 0; f < 12; ++f) flipper_frames.push_back(keep(planar(100 + 8 * f, 380, 1, 2, solid(70))));
  for (int d = 0; d < 11; ++d) digits.push_back(keep(planar(0, 0, 3, 17, solid(uint8_t(80 + d)))));
  for (int n = 1; n <= 50; ++n) {
    const bool has = n <= 45;
    const int x = 4 * (n % 40), y = 380 + 4 * (n / 40);
    lamp_images.push_back(has ? keep(planar(x, y, 1, 2, solid(90))) : nullptr);
    lamp_images.push_back(has ? keep(planar(x, y, 1, 2, solid(91))) : nullptr);
  }
  shapes.reserve(30);
  for (int side = 0; side < 2; ++side)
    for (int p = 0; p < 10; ++p) shapes.push_back({1, engine::test::shape_offset(100 + 90 * side + p, 370)});
  for (int p = 0; p < 10; ++p) shapes.push_back({1, uint16_t(100 * 320 + 240 + 2 * p)});
  for (int p = 0; p < 10; ++p) {
    left_shapes.push_back(shapes[size_t(p)].data());
    right_shapes.push_back(shapes[size_t(10 + p)].data());
    upper_shapes.push_back(shapes[size_t(20 + p)].data());
  }
  for (int effect = 0; effect < 25; ++effect) {
    speaker_storage.push_back(uint16_t(1000 + effect));
    speaker_storage.push_back(0xFFFF);
  }
  for (int effect = 0; effect < 25; ++effect) speaker_tables.push_back(&speaker_storage[size_t(2 * effect)]);

  view.picture = picture;
  view.palette = palette;
  view.ball_sprite = ball;
  view.art.plunger = plunger.data();
  view.art.pause_banner = banner.data();
  view.art.locked_ball = locked_ball.data();
  view.art.flipper_frames = flipper_frames;
  view.art.digits = digits;
  view.art.lamp_images = lamp_images;
  view.left_flipper_shapes = left_shapes;
  view.right_flipper_shapes = right_shapes;
  view.upper_flipper_shapes = upper_shapes;
  view.speaker_storage = speaker_storage;
  view.speaker_tables = speaker_tables;
}

Table2Test::Table2Test() : Table2Machine(fixture.view, make_profile), picture(fixture.picture) {
  current_test = this;
  profile.effects.after_show_message = [](engine::Engine& e) {
    ++current_test->messages_shown;
    delay_mode_second(e);
  };
  engine::reset_game_state(e);
  gfx::init_video(m, graphics);
  gfx::select_draw_page(m, graphics, 0);
  while (m.in(0x3DA) & 8) m.wait();
  g.picture = picture.data();
}

void Table2Test::ball_at(int16_t x, int16_t y, int16_t vx, int16_t vy, uint8_t level) {
  g.cur_x = x;
  g.cur_y = y;
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.current_ball_level = level;
  g.ball_moved_by_rule = 0;
}

void Table2Test::hit(uint8_t colour) { engine::dispatch_playfield_event(e, colour); }

uint32_t Table2Test::score() const { return engine::player_score(g); }
void Table2Test::set_score(uint32_t s) { engine::set_player_score(g, s); }

Dots Table2Test::dots_of(const std::string& text, uint8_t font, int row, const uint32_t* value,
                         int x) {
  engine::GameState scratch_state;
  gfx::Graphics scratch_graphics(profile.graphics);
  engine::TableProfile plain = profile;
  plain.effects.after_show_message = nullptr;
  engine::Engine scratch{m, scratch_state, scratch_graphics, plain, &rules};
  engine::show_message(scratch, text, font, 0, engine::message_at(row));
  if (value) append_value(scratch, *value, x);
  return dots_until_end(scratch_state);
}

bool Table2Test::showing(const std::string& text, uint8_t font, int row) {
  return dots_until_end(g) == dots_of(text, font, row, nullptr, 0);
}

bool Table2Test::showing(const std::string& text, uint8_t font, int row, uint32_t value, int x) {
  return dots_until_end(g) == dots_of(text, font, row, &value, x);
}

std::array<uint8_t, 3> Table2Test::dac(uint8_t index) {
  m.out(0x3C7, index);
  return {m.in(0x3C9), m.in(0x3C9), m.in(0x3C9)};
}

}  // namespace table2::test
