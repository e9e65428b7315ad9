// A table program's start: refusal, the machine prepared in order, the fade, the attract
// scroll and the start message; and the run without the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scan_codes.h"
#include "engine/start_up.h"
#include "engine/tests/fixture/fixture_run.h"
#include "graphics/graphics.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "tables/registry.h"

namespace engine {
namespace {

using fixture::FixtureRun;
using fixture::Tail;

uint8_t bios_video_mode(pc::Machine& m) { return m.peek(pc::kBiosDataSegment, pc::kBdaVideoMode); }

// A pixel of one video page (page base + row x 80 + column / 4, plane column mod 4).
uint8_t page_pixel(pc::Machine& m, uint16_t base, int x, int y) {
  m.outw(0x3CE, uint16_t((x & 3) << 8 | 4));
  return m.peek(gfx::kVideoSegment, uint16_t(base + y * 80 + x / 4));
}

TEST(StartUp, RefusedTailChangesNothing) {
  Tail tail;
  tail.format_marker = false;
  FixtureRun run(tail);
  const pc::FarPtr int8 = run.m.vector(8), int9 = run.m.vector(9);
  EXPECT_EQ(run.run(100), 0);
  EXPECT_EQ(run.console, "This can only be run through ZANTOR.EXE");
  EXPECT_EQ(run.m.vector(8), int8);
  EXPECT_EQ(run.m.vector(9), int9);
  EXPECT_EQ(bios_video_mode(run.m), 3);
}

TEST(StartUp, RefusalNamesTheTablesLauncher) {
  Tail tail;
  tail.players = '5';
  FixtureRun run(tail);
  run.table.profile.flow = tables::rows_of(6).flow;
  EXPECT_EQ(run.run(100), 0);
  EXPECT_EQ(run.console, "This can only be run through ZOVEDAR.EXE");
}

struct Snapshot {
  bool timer_hooked;
  bool keyboard_hooked;
  uint8_t art;           // the collision picture under the flipper artwork
  uint8_t fade_level;    // the wall colour's blue channel (63, never reached) in the fade
  uint16_t view_offset;  // first visible page row x 80
};

TEST(StartUp, OrderFadeAttractScrollAndStartMessage) {
  FixtureRun run;
  const pc::FarPtr int8 = run.m.vector(8), int9 = run.m.vector(9);
  const uint32_t art_at = uint32_t(373 * 320 + 95);
  std::vector<Snapshot> frames;
  run.every_frame([&](uint64_t) {
    const uint32_t picture = uint32_t(run.m.dos().psp_segment() + kPictureAfterPsp) << 4;
    uint8_t art = 0;
    run.m.read_linear(picture + art_at, &art, 1);
    frames.push_back({run.m.vector(8) != int8, run.m.vector(9) != int9, art,
                      run.g.palette_current[3 * fixture::kWall + 2], run.graphics.view_row_g});
  });
  EXPECT_EQ(run.run(300), -1);

  // The fade: 17 frames of rising levels, with the vectors hooked and the art cleared.
  size_t fade_start = 0;
  while (fade_start < frames.size() && frames[fade_start].fade_level == 0) ++fade_start;
  ASSERT_LT(fade_start + 17, frames.size());
  for (size_t i = fade_start; i < fade_start + 17; ++i) {
    EXPECT_TRUE(frames[i].timer_hooked && frames[i].keyboard_hooked) << i;
    EXPECT_EQ(frames[i].art, 42) << i;
    if (i > fade_start) {
      EXPECT_GT(frames[i].fade_level, frames[i - 1].fade_level) << i;
    }
  }
  // Then one view row per frame, rows 1 to 177.
  size_t scroll = fade_start + 17;
  while (scroll < frames.size() && frames[scroll].view_offset != 80) ++scroll;
  ASSERT_LT(scroll + 177, frames.size());
  EXPECT_LE(scroll, fade_start + 19);
  for (int row = 1; row <= 177; ++row) {
    EXPECT_EQ(frames[scroll + size_t(row - 1)].view_offset, row * 80) << row;
  }
  // The main loop starts at row 177 and moves one row to the lane ball's view.
  EXPECT_EQ(frames[scroll + 177].view_offset, 178 * 80);
  EXPECT_EQ(run.g.attract_counter, 177);

  // Both pages hold the picture with the flipper art; the panel is cleared in its colours.
  EXPECT_EQ(page_pixel(run.m, gfx::kPageA, 95, 373), fixture::kFlipperArt);
  EXPECT_EQ(page_pixel(run.m, gfx::kPageB, 95, 373), fixture::kFlipperArt);
  EXPECT_EQ(page_pixel(run.m, gfx::kPageA, fixture::kBumperX, fixture::kBumperY), fixture::kBumper);
  EXPECT_EQ(page_pixel(run.m, gfx::kPageB, fixture::kBumperX, fixture::kBumperY), fixture::kBumper);
  EXPECT_EQ(page_pixel(run.m, 0, 250, 0), 0x23);
  EXPECT_EQ(page_pixel(run.m, 0, 250, 10), 0x2F);
  // The start message stands (style 6) and the main loop follows the lane ball.
  EXPECT_EQ(run.g.message_style, 6);
  EXPECT_EQ(run.g.view_row, 178);  // the lane ball keeps the view at the bottom
}

TEST(StartUp, WithoutValidAddressesThereIsNoDriverAndNoMailbox) {
  Tail tail;
  tail.flags = '3';  // sound and music
  std::string text = tail.text();
  text[5] = 'A';  // a driver-entry character that stands for no nibble
  FixtureRun run(text);
  run.tap(220, scan::kEsc);
  run.tap(225, scan::kY);
  EXPECT_EQ(run.run(600), 0);
  EXPECT_EQ(run.console, "Music not connected");
  EXPECT_TRUE(run.driver_calls.empty());
  EXPECT_NE(run.m.peek(fixture::kLauncherArea.seg, fixture::kLauncherArea.off), 'S');
}

TEST(StartUp, MusicStartsOnlyWithDriverAndFlag) {
  for (const char flags : {'1', '3'}) {
    Tail tail;
    tail.flags = flags;
    FixtureRun run(tail);
    run.run(30);
    const bool music = std::find(run.driver_calls.begin(), run.driver_calls.end(),
                                 fixture::DriverCall{2, 3, 0, 0, 0}) != run.driver_calls.end();
    EXPECT_EQ(music, flags == '3') << flags;
  }
}

TEST(StartUp, NoTimerModeNeverTouchesInt8) {
  Tail tail;
  tail.flags = '5';  // sound, no timer
  FixtureRun run(tail);
  const pc::FarPtr int8 = run.m.vector(8);
  bool touched = false;
  run.every_frame([&](uint64_t) { touched = touched || run.m.vector(8) != int8; });
  run.tap(220, scan::kEsc);
  run.tap(225, scan::kY);
  EXPECT_EQ(run.run(600), 0);
  EXPECT_FALSE(touched);
  EXPECT_EQ(run.m.vector(8), int8);
}

}  // namespace
}  // namespace engine
