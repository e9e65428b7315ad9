#include "tables/table1/tests/rules_fixture.h"

#include <algorithm>

#include "engine/ball_drawing.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/start_up.h"
#include "engine/testing/art_kit.h"
#include "graphics/dot_fonts.h"
#include "graphics/video.h"
#include "tables/table1/animations.h"

namespace table1::test {
namespace {

constexpr pc::FarPtr kLauncherArea{0x3000, 0x0010};

using engine::test::linear;
using engine::test::planar;
using engine::test::short_linear;
using engine::test::solid;

struct Area {
  uint8_t colour;
  int x0, y0, x1, y1;
};

// table1's trigger and kicker pixels (a few per feature), on a floor of colour 20.
constexpr Area kAreas[] = {
    {199, 37, 48, 37, 48},    {200, 16, 375, 16, 381},  {201, 42, 322, 42, 322},
    {202, 280, 375, 280, 381}, {203, 254, 322, 254, 322}, {208, 181, 27, 216, 56},
    {209, 126, 42, 161, 71},  {209, 56, 300, 72, 329},  {209, 223, 300, 239, 329},
    {210, 161, 78, 197, 108}, {240, 268, 91, 268, 91},  {241, 244, 104, 244, 104},
    {241, 12, 150, 12, 150},  {242, 89, 22, 89, 22},    {243, 52, 95, 63, 101},
    {244, 66, 88, 77, 94},    {245, 81, 81, 91, 86},    {246, 49, 165, 59, 170},
    {247, 9, 200, 9, 211},    {248, 9, 214, 9, 225},    {249, 286, 201, 286, 212},
    {251, 246, 70, 246, 70},  {253, 277, 148, 285, 154}, {254, 15, 140, 15, 140},
    {254, 244, 63, 244, 63},
};

std::vector<uint8_t> area_picture() {
  engine::test::PictureArt p(kFloor);
  for (const Area& a : kAreas) p.rect(a.x0, a.y0, a.x1, a.y1, a.colour);
  return p.pixels;
}

// Animation frames at their places: crystal frames linear, the others planar; frame n in
// colour 100 + n; null where the block has no frame of that number.
struct FramePlace {
  int x, y;
};

FramePlace crystal_place(int n) { return n <= 8 ? FramePlace{69, 10} : n <= 17 ? FramePlace{123, 2} : FramePlace{48, 72}; }
FramePlace book_place(int n) { return n <= 10 ? FramePlace{244, 171} : n <= 18 ? FramePlace{232, 171} : FramePlace{48, 72}; }
FramePlace bonepile_place(int n) {
  if (n <= 2) return {200, 48};
  if (n <= 4) return {184, 119};
  if (n <= 6) return {164, 101};
  if (n <= 14) return {168, 104};
  if (n <= 17) return {92, 129};
  return {48, 72};
}

// Scripts as lists: runs of one frame, runs of frames counting up.
struct ScriptText {
  std::vector<int16_t> entries;
  ScriptText& add(std::initializer_list<int16_t> e) {
    entries.insert(entries.end(), e);
    return *this;
  }
  ScriptText& repeat(int16_t v, int times) {
    entries.insert(entries.end(), size_t(times), v);
    return *this;
  }
  ScriptText& run(int16_t first, int16_t last) {
    for (int16_t v = first; v <= last; ++v) entries.push_back(v);
    return *this;
  }
};

constexpr int16_t kSlot = kScriptSlot;
constexpr int16_t kFlash = kScriptFlash;
constexpr int16_t kEnd = kScriptEnd;

std::vector<int16_t> crystal_script_text() {
  ScriptText t;
  t.add({1, kSlot, kFlash, 1, 18, 18, 3, 18, 2, 18, 1, 18, 4, 18, 1, 18, 2, 18, 1, 18, 6, 18, 1, 18,
         5, 18, 7, 18, 18, 18, 18, 1});
  return t.repeat(18, 9).add({17, 8, kEnd}).entries;
}

std::vector<int16_t> book_script_text() {
  ScriptText t;
  for (int i = 0; i < 3; ++i) t.run(1, 10).add({1}).repeat(19, 3);
  return t.run(1, 10).add({1, 19, 11, kSlot}).repeat(19, 15).add({18, kEnd}).entries;
}

// 10 rising to 63, 63 for 26 more frames, then 62 falling to 43.
std::vector<uint8_t> lightning_curve_levels() {
  std::vector<uint8_t> c;
  for (int v = 10; v <= 63; ++v) c.push_back(uint8_t(v));
  c.insert(c.end(), 26, 63);
  for (int v = 62; v >= 43; --v) c.push_back(uint8_t(v));
  return c;
}

}  // namespace

FixtureData::FixtureData()
    : picture(area_picture()), palette(768), ball(short_linear(15, 14, solid(30))),
      plunger(planar(300, 0, 3, 39, solid(60))), banner(linear(64, 3, 66, 13, solid(61))), locked_ball(linear(0, 0, 14, 14, solid(62))) {
  for (int c = 0; c < 256; ++c)
    for (int k = 0; k < 3; ++k) palette[size_t(3 * c + k)] = uint8_t(c);


  sprites.reserve(300);
  const auto keep = [this](std::vector<uint8_t> s) {
    sprites.push_back(std::move(s));
    return sprites.back().data();
  };
  for (const gfx::SpriteBox& box : gfx::table1_flipper_frames()) {
    if (box.rows == 0) break;
    flipper_frames.push_back(keep(planar(box.x, box.y, box.bytes_per_plane, box.rows, solid(70))));
  }
  for (int d = 0; d < gfx::kDigitSprites; ++d) digits.push_back(keep(planar(0, 0, 3, 17, solid(uint8_t(80 + d)))));
  for (int n = 1; n <= 49; ++n) {
    const int x = 4 * (n % 40), y = 380 + 4 * (n / 40);
    lamp_images.push_back(keep(planar(x, y, 1, 2, solid(90))));
    lamp_images.push_back(keep(planar(x, y, 1, 2, solid(91))));
  }
  for (int side = 0; side < 2; ++side)
    for (int p = 0; p < 10; ++p) shapes.push_back({1, engine::test::shape_offset(100 + 90 * side + p, 370)});
  for (int p = 0; p < 10; ++p) {
    left_shapes.push_back(shapes[size_t(p)].data());
    right_shapes.push_back(shapes[size_t(10 + p)].data());
  }
  for (int effect = 0; effect < 25; ++effect) {
    speaker_storage.push_back(uint16_t(1000 + effect));
    speaker_storage.push_back(0xFFFF);
  }
  for (int effect = 0; effect < 25; ++effect) speaker_tables.push_back(&speaker_storage[size_t(2 * effect)]);

  for (int n = 1; n <= 18; ++n) {
    const FramePlace c = crystal_place(n);
    crystal.push_back(n == 9 ? nullptr : keep(linear(c.x, c.y, 4, 2, solid(uint8_t(kFrameColourBase + n)))));
  }
  for (int n = 1; n <= 19; ++n) {
    const FramePlace b = book_place(n);
    book.push_back(keep(planar(b.x, b.y, 1, 2, solid(uint8_t(kFrameColourBase + n)))));
  }
  for (int n = 1; n <= 18; ++n) {
    const FramePlace b = bonepile_place(n);
    bonepile.push_back(n == 16 ? nullptr : keep(planar(b.x, b.y, 1, 2, solid(uint8_t(kFrameColourBase + n)))));
  }
  crystal_script = crystal_script_text();
  book_script = book_script_text();
  bonepile_script_2 = ScriptText().add({15}).repeat(18, 11).add({17, kEnd}).entries;
  bonepile_script_3 = ScriptText().add({1}).repeat(18, 5).add({5, kSlot}).repeat(18, 5).add({kSlot})
                          .repeat(18, 9).add({2, 4, 6, kEnd}).entries;
  lightning_curve = lightning_curve_levels();
  view = data();
}

Table1Data FixtureData::data() const {
  Table1Data d;
  d.picture = picture;
  d.palette = palette;
  d.ball_sprite = ball;
  d.art.plunger = plunger.data();
  d.art.pause_banner = banner.data();
  d.art.locked_ball = locked_ball.data();
  d.art.flipper_frames = flipper_frames;
  d.art.digits = digits;
  d.art.lamp_images = lamp_images;
  d.left_flipper_shapes = left_shapes;
  d.right_flipper_shapes = right_shapes;
  d.speaker_storage = speaker_storage;
  d.speaker_tables = speaker_tables;
  d.animations = {crystal,           book,        bonepile,          crystal_script,
                   book_script,       bonepile_script_2, bonepile_script_3, lightning_curve};
  return d;
}

namespace {
Table1Test* current_test = nullptr;
}  // namespace

Dots dots_until_end(const engine::GameState& state);

Table1Test::Table1Test() : Table1Machine(fixture.view, make_profile), picture(fixture.picture) {
  current_test = this;
  profile.effects.after_show_message = [](engine::Engine&) { current_test->record_message(); };
  engine::reset_game_state(e);
  gfx::init_video(m, graphics);
  gfx::select_draw_page(m, graphics, 0);
  while (m.in(0x3DA) & 8) m.wait();
  g.picture = picture.data();
  m.add_frame_observer([this](pc::Machine&, const pc::Frame&) {
    if (!message_fresh) return;
    message_fresh = false;
    message_log.back() = dots_until_end(g);
  });
  g.driver_present = 1;
  g.sound_fx_on = 1;
  g.launcher_area = kLauncherArea;
  g.music_driver_entry = m.register_far([this](pc::Regs& r) {
    if (r.bx == 3 && r.dl() == 1) {
      effects_started.push_back((r.di - kLauncherArea.off) / 64);
      r.set_al(1);
    }
  });
}

Dots dots_until_end(const engine::GameState& state) {
  const auto end = std::search_n(state.message_dots.begin(), state.message_dots.end(), 1, 0);
  return Dots(state.message_dots.begin(), end);
}

void Table1Test::record_message() {
  message_log.push_back(dots_until_end(g));
  message_fresh = true;
}

void Table1Test::ball_at(int16_t x, int16_t y, int16_t vx, int16_t vy, uint8_t level) {
  g.cur_x = x;
  g.cur_y = y;
  g.cur_vx = vx;
  g.cur_vy = vy;
  g.current_ball_level = level;
  g.ball_moved_by_rule = 0;
}

void Table1Test::hit(uint8_t colour) { engine::dispatch_playfield_event(e, colour); }

uint32_t Table1Test::score() const { return engine::player_score(g); }
void Table1Test::set_score(uint32_t s) { engine::set_player_score(g, s); }

Dots Table1Test::dots_of(const std::string& text, uint8_t font, uint16_t start,
                         const std::string& number, uint16_t number_at) {
  engine::GameState scratch_state;
  gfx::Graphics scratch_graphics(profile.graphics);
  engine::TableProfile plain = profile;
  plain.effects.after_show_message = nullptr;
  engine::Engine scratch{m, scratch_state, scratch_graphics, plain, &rules};
  engine::show_message(scratch, text, font, 0, start);
  if (!number.empty()) gfx::append_dots_large(scratch_graphics, number, number_at);
  return dots_until_end(scratch_state);
}

bool Table1Test::showed(const std::string& text, uint8_t font, uint16_t start,
                        const std::string& number, uint16_t number_at) {
  const Dots want = dots_of(text, font, start, number, number_at);
  return std::find(message_log.begin(), message_log.end(), want) != message_log.end();
}

uint8_t Table1Test::page_pixel(uint16_t base, int x, int y) {
  m.outw(0x3CE, uint16_t((x % 4) << 8 | 4));
  return m.peek(gfx::kVideoSegment, uint16_t(base + y * 80 + x / 4));
}

std::array<uint8_t, 3> Table1Test::dac(uint8_t index) {
  m.out(0x3C7, index);
  return {m.in(0x3C9), m.in(0x3C9), m.in(0x3C9)};
}

}  // namespace table1::test
