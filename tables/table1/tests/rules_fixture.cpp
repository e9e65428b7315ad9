/*
 * Builds the fixture data that table1's rule tests run against, and the Table1Test base they
 * derive from. FixtureData fills a grey-ramp palette and paints each animation frame as a small
 * one-colour block at a place chosen by its number. It keeps every frame in `frames` and builds
 * the scripts and the lightning curve used by the view's animations. Table1Test hooks message
 * display so that each shown message is logged; a frame observer then replaces the newest entry
 * with the dots as they stand one frame later. A registered music driver records each effect start
 * in effects_started.
 */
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
#include "tables/table1/rows.h"

namespace table1::test {
namespace {

// The driver below turns a DI offset into this area into an effect number.
constexpr pc::FarPtr kLauncherArea{0x3000, 0x0010};

using engine::test::linear;
using engine::test::planar;
using engine::test::solid;

// table1's trigger and kicker pixels (a few per feature), on a floor of colour 20.
constexpr engine::test::Area kAreas[] = {
    {199, 37, 48, 37, 48},     {200, 16, 375, 16, 381},   {201, 42, 322, 42, 322},
    {202, 280, 375, 280, 381}, {203, 254, 322, 254, 322}, {208, 181, 27, 216, 56},
    {209, 126, 42, 161, 71},   {209, 56, 300, 72, 329},   {209, 223, 300, 239, 329},
    {210, 161, 78, 197, 108},  {240, 268, 91, 268, 91},   {241, 244, 104, 244, 104},
    {241, 12, 150, 12, 150},   {242, 89, 22, 89, 22},     {243, 52, 95, 63, 101},
    {244, 66, 88, 77, 94},     {245, 81, 81, 91, 86},     {246, 49, 165, 59, 170},
    {247, 9, 200, 9, 211},     {248, 9, 214, 9, 225},     {249, 286, 201, 286, 212},
    {251, 246, 70, 246, 70},   {253, 277, 148, 285, 154}, {254, 15, 140, 15, 140},
    {254, 244, 63, 244, 63},
};

// Animation frames at their places: crystal frames linear, the others planar; frame n in
// colour 100 + n; null where the block has no frame of that number.
struct FramePlace {
  int x, y;
};

FramePlace crystal_place(int n) {
  // Frames 1 to 8, 9 to 17 and the rest each share one place. For example, frame 13 lands at (123,
  // 2), where the flashes test reads crystal captions.
  return n <= 8 ? FramePlace{69, 10} : n <= 17 ? FramePlace{123, 2} : FramePlace{48, 72};
}
FramePlace book_place(int n) {
  return n <= 10 ? FramePlace{244, 171} : n <= 18 ? FramePlace{232, 171} : FramePlace{48, 72};
}
FramePlace bonepile_place(int n) {
  if (n <= 2) return {200, 48};
  if (n <= 4) return {184, 119};
  if (n <= 6) return {164, 101};
  if (n <= 14) return {168, 104};
  if (n <= 17) return {92, 129};
  // Frames above 17 fall back to (48, 72), as crystal and book frames do past their ranges.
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
    // The range includes both ends, so run(1, 10) appends ten entries.
    for (int16_t v = first; v <= last; ++v) entries.push_back(v);
    return *this;
  }
};

constexpr int16_t kSlot = kScriptSlot;
constexpr int16_t kFlash = kScriptFlash;
constexpr int16_t kEnd = kScriptEnd;

std::vector<int16_t> crystal_script_text() {
  ScriptText t;
  // Frame 18 is drawn at (48, 72), away from the face at (69, 10). With the 18s dropped, the face
  // shows 1, 3, 2, 1, 4, 1, 2, 1, 6, 1, 5, 7, 1, 8, as the flashes test expects. The kSlot entry
  // is filled per step: 10 at step 2 and 16 at step 8.
  t.add({1, kSlot, kFlash, 1,  18, 18, 3, 18, 2, 18, 1, 18, 4,  18, 1,  18,
         2, 18,    1,      18, 6,  18, 1, 18, 5, 18, 7, 18, 18, 18, 18, 1});
  return t.repeat(18, 9).add({17, 8, kEnd}).entries;
}

std::vector<int16_t> book_script_text() {
  ScriptText t;
  // Frame 19 falls back to (48, 72), so each turn of 1 to 10, then 1, shows at (244, 171). The
  // scroll at (232, 171) gets 11, the slot's frame and 18.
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

FixtureData::FixtureData() : FixtureTable(kAreas, table1::rows().graphics, 49) {
  // Entry c gets c in all three components, so every colour index has its own grey level.
  for (int c = 0; c < 256; ++c)
    for (int k = 0; k < 3; ++k) palette[size_t(3 * c + k)] = uint8_t(c);
  // The loops keep 17 + 19 + 17 = 53 frames, since two are null, which is under the 60 reserved.
  frames.reserve(60);
  const auto keep = [this](std::vector<uint8_t> s) {
    frames.push_back(std::move(s));
    return frames.back().data();
  };
  for (int n = 1; n <= 18; ++n) {
    const FramePlace c = crystal_place(n);
    // Crystal frame 9, like bonepile frame 16 below, is null, so that frame number has no picture.
    crystal.push_back(n == 9 ? nullptr
                             : keep(linear(c.x, c.y, 4, 2, solid(uint8_t(kFrameColourBase + n)))));
  }
  for (int n = 1; n <= 19; ++n) {
    const FramePlace b = book_place(n);
    book.push_back(keep(planar(b.x, b.y, 1, 2, solid(uint8_t(kFrameColourBase + n)))));
  }
  for (int n = 1; n <= 18; ++n) {
    const FramePlace b = bonepile_place(n);
    bonepile.push_back(
        n == 16 ? nullptr : keep(planar(b.x, b.y, 1, 2, solid(uint8_t(kFrameColourBase + n)))));
  }
  crystal_script = crystal_script_text();
  book_script = book_script_text();
  // This script starts with frame 15, which the flashes test checks.
  bonepile_script_2 = ScriptText().add({15}).repeat(18, 11).add({17, kEnd}).entries;
  bonepile_script_3 = ScriptText()
                          .add({1})
                          .repeat(18, 5)
                          .add({5, kSlot})
                          .repeat(18, 5)
                          .add({kSlot})
                          .repeat(18, 9)
                          .add({2, 4, 6, kEnd})
                          .entries;
  lightning_curve = lightning_curve_levels();
  // The header says the view points into this data, so changing these vectors after this line
  // would leave the view out of step.
  view.animations = {crystal,           book,           bonepile,
                     crystal_script,    book_script,    bonepile_script_2,
                     bonepile_script_3, lightning_curve};
}

namespace {
// The message hook captures nothing, so it reaches the test through this pointer. The Table1Test
// constructed last receives every message.
Table1Test* current_test = nullptr;
}  // namespace

Table1Test::Table1Test() : RulesTest(make_profile) {
  current_test = this;
  profile.effects.after_show_message = [](engine::Engine&) { current_test->record_message(); };
  // One frame after a message is shown, its log entry is replaced by the dots at that point. This
  // includes anything appended in the meantime, such as a number or the mode seconds.
  // message_fresh limits this to once per message.
  m.add_frame_observer([this](pc::Machine&, const pc::Frame&) {
    if (!message_fresh) return;
    message_fresh = false;
    message_log.back() = engine::test::dots_until_end(g);
  });
  g.driver_present = 1;
  g.sound_fx_on = 1;
  g.launcher_area = kLauncherArea;
  g.music_driver_entry = m.register_far([this](pc::Regs& r) {
    // Only start calls (BX 3, DL 1) are recorded. DI's offset into the area, divided by 64, is the
    // effect number: an offset of 8 × 64 records 8. AL is returned as 1.
    if (r.bx == 3 && r.dl() == 1) {
      effects_started.push_back((r.di - kLauncherArea.off) / 64);
      r.set_al(1);
    }
  });
}

void Table1Test::record_message() {
  message_log.push_back(engine::test::dots_until_end(g));
  message_fresh = true;
}

Dots Table1Test::dots_of(const std::string& text, uint8_t font, uint16_t start,
                         const std::string& number, uint16_t number_at) {
  return dots_shown_by([&](engine::Engine& scratch) {
    // Draws the message the same way the game does and, when a number is given, appends it in the
    // large font. The result is the dots that showed() compares with the log.
    engine::show_message(scratch, text, font, 0, start);
    if (!number.empty()) gfx::append_dots_large(scratch.gfx, number, number_at);
  });
}

bool Table1Test::showed(const std::string& text, uint8_t font, uint16_t start,
                        const std::string& number, uint16_t number_at) {
  const Dots want = dots_of(text, font, start, number, number_at);
  // Any logged entry that matches exactly counts, whether it was shown first or last.
  return std::find(message_log.begin(), message_log.end(), want) != message_log.end();
}

uint8_t Table1Test::page_pixel(uint16_t base, int x, int y) {
  // Graphics controller index 4 selects the plane to read, x % 4. Each page row is 80 bytes, so x
  // 249, y 3 reads plane 1 at base + 240 + 62.
  m.outw(0x3CE, uint16_t((x % 4) << 8 | 4));
  return m.peek(gfx::kVideoSegment, uint16_t(base + y * 80 + x / 4));
}

}  // namespace table1::test
