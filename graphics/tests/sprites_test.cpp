/*
 * Tests the sprite, background-save and art routines on an emulated VGA whose two pages both start
 * out holding the fixture picture, reading pixels back plane by plane. Each test draws into the
 * drawn page and compares chosen pixels either with the picture or with the colour the sprite's
 * generator gives. The background tests call save_background before each draw they want undone,
 * then check that restore_backgrounds brings the picture back and empties the drawn page's stack.
 */
#include "graphics/sprites.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/tests/vga_fixture.h"
#include "tables/registry.h"

namespace gfx {
namespace {

using test::planar;
using test::short_linear;
using test::solid;

// Both pages get the picture, so a test can check either one; the fixture's picture_pixel formula
// tells which pixels a routine left alone.
class SpritesTest : public test::VgaTest {
 protected:
  // Page B is filled first and page A last, so every test begins with page A drawn and B shown.
  SpritesTest() {
    select_draw_page(m, g, 1);
    fill_drawn_page();
    select_draw_page(m, g, 0);
    fill_drawn_page();
  }

  // A ball-sized short sprite: colour 0x80 + row, its corner pixel (0, 0) transparent.
  std::vector<uint8_t> ball =
      short_linear(15, 14, [](int c, int r) { return uint8_t(c == 0 && r == 0 ? 0 : 0x80 + r); });

  // Compares a rows-by-width pixel rectangle on the page at base with the picture and returns
  // false at the first pixel that differs.
  bool page_untouched(uint16_t base, int x0, int y0, int width, int rows) {
    for (int y = y0; y < y0 + rows; ++y)
      for (int x = x0; x < x0 + width; ++x)
        if (pixel(base, x, y) != picture_pixel(x, y)) return false;
    return true;
  }
};

// The sprite is one byte (four pixels) wide and two rows high. Asking for x 78 draws at x 76, so
// colour 0x40 + 4 x row + column gives 0x40 at (76, 50) and 0x47 at (79, 51). A y of 4 lands in
// the panel, while a y of 5 lands in the page.
TEST_F(SpritesTest, PlanarSpriteSitsOnAMultipleOfFourAndSmallYMeansThePanel) {
  const auto s = planar(78, 50, 1, 2, [](int c, int r) { return uint8_t(0x40 + 4 * r + c); });
  blit_sprite(m, g, s);
  EXPECT_EQ(pixel(kPageA, 76, 50), 0x40);
  EXPECT_EQ(pixel(kPageA, 79, 51), 0x47);
  EXPECT_EQ(pixel(kPageA, 80, 50), picture_pixel(80, 50));
  EXPECT_EQ(pixel(kPageB, 76, 50), picture_pixel(76, 50));  // only the drawn page

  blit_sprite(m, g, planar(8, 4, 1, 1, solid(0x33)));
  EXPECT_EQ(panel_pixel(8, 4), 0x33);
  blit_sprite(m, g, planar(8, 5, 1, 1, solid(0x34)));
  EXPECT_EQ(pixel(kPageA, 8, 5), 0x34);
  EXPECT_NE(panel_pixel(8, 5), 0x34);
}

// The 14-row ball only draws down to row 396: at y 390 it draws rows 390 to 396 (7 rows), and at y
// 397 it draws none. Rows from 397 to 399 must keep the picture.
TEST_F(SpritesTest, BallKeepsItsTransparentPixelsAndLosesRowsNearTheBottom) {
  struct Case {
    int y;
    int rows_drawn;
  };
  for (const Case c : {Case{100, 14}, Case{383, 14}, Case{390, 7}, Case{396, 1}, Case{397, 0}}) {
    SCOPED_TRACE(c.y);
    select_draw_page(m, g, 0);
    fill_drawn_page();
    draw_ball_sprite(m, g, 101, c.y, ball);
    EXPECT_EQ(pixel(kPageA, 101, c.y), picture_pixel(101, c.y));  // transparent corner
    // Column 105 is the ball's fifth column, so its pixels are never transparent and row r must
    // hold 0x80 + r.
    for (int r = 0; r < 14 && c.y + r < 400; ++r) {
      const uint8_t want = r < c.rows_drawn ? 0x80 + r : picture_pixel(105, c.y + r);
      EXPECT_EQ(pixel(kPageA, 105, c.y + r), want) << r;
    }
  }
}

TEST_F(SpritesTest, TableFourDrawsEveryBallFifteenByFourteen) {
  table = tables::rows_of(4).graphics;
  const auto wide = short_linear(16, 20, solid(0x90));
  draw_ball_sprite(m, g, 100, 100, wide);
  // Read as 15 x 14: the first row takes 15 bytes, so the second starts with the 16th.
  EXPECT_EQ(pixel(kPageA, 114, 100), 0x90);
  // Column 15 (x 115) and row 14 (y 114) lie outside 15 x 14, so the sprite's own 16 x 20 size is
  // ignored.
  EXPECT_EQ(pixel(kPageA, 115, 100), picture_pixel(115, 100));
  EXPECT_EQ(pixel(kPageA, 100, 114), picture_pixel(100, 114));
}

// The second save copies pixels of the first ball. Restoring it first and the first record after
// it leaves the picture. The reverse order would bring first-ball pixels back.
TEST_F(SpritesTest, OverlappingBallsComeBackWholeLastSavedFirst) {
  ASSERT_TRUE(save_background(m, g, 100, 100, 15, 14));
  draw_ball_sprite(m, g, 100, 100, ball);
  ASSERT_TRUE(save_background(m, g, 106, 105, 15, 14));  // saves part of the first ball
  draw_ball_sprite(m, g, 106, 105, ball);
  EXPECT_FALSE(page_untouched(kPageA, 96, 96, 32, 24));
  EXPECT_EQ(g.backgrounds[0].count, 2);

  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageA, 96, 96, 32, 24));
  EXPECT_EQ(g.backgrounds[0].count, 0);
}

// Each page keeps its own record stack. A restore only pops the stack of the page drawn at the
// time, so page A's ball stays until A is drawn again.
TEST_F(SpritesTest, EachPageRestoresOnlyWhatWasSavedFromIt) {
  save_background(m, g, 40, 40, 15, 14);
  draw_ball_sprite(m, g, 40, 40, ball);
  set_view_and_flip(m, g, 0);  // now page B is drawn
  save_background(m, g, 200, 200, 15, 14);
  draw_ball_sprite(m, g, 200, 200, ball);
  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageB, 200, 200, 15, 14));
  EXPECT_FALSE(page_untouched(kPageA, 40, 40, 15, 14));  // page A waits for its own turn
  set_view_and_flip(m, g, 0);
  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageA, 40, 40, 15, 14));
}

// A 14-row save from y 395 keeps only rows 395 to 399. The byte 4 past ends[1] records that count
// of 5. A save from y 400 is refused and adds no record.
TEST_F(SpritesTest, SavingStopsAtTheLastPageRow) {
  ASSERT_TRUE(save_background(m, g, 10, 10, 15, 14));
  ASSERT_TRUE(save_background(m, g, 100, 395, 15, 14));
  EXPECT_EQ(g.backgrounds[0].area[g.backgrounds[0].ends[1] + 4], 5);  // rows saved
  EXPECT_FALSE(save_background(m, g, 100, 400, 15, 14));
  EXPECT_EQ(g.backgrounds[0].count, 2);

  draw_ball_sprite(m, g, 10, 10, ball);
  draw_ball_sprite(m, g, 100, 395, ball);
  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageA, 10, 10, 15, 14));
  EXPECT_TRUE(page_untouched(kPageA, 100, 395, 15, 5));
}

// x steps of 16 keep the full run of records on one row without overlap. The second half checks
// the byte budget: each record costs 6 bytes plus rows x byte width x 4 planes.
TEST_F(SpritesTest, AFullStackRefusesFurtherPushesAndStillRestores) {
  for (int i = 0; i < BackgroundStack::kMaxRecords; ++i)
    ASSERT_TRUE(save_background(m, g, 16 * (i % 19), 20, 4, 2)) << i;
  EXPECT_FALSE(save_background(m, g, 0, 100, 4, 2));  // a 20th record
  restore_backgrounds(m, g);

  EXPECT_TRUE(save_background(m, g, 0, 0, 100, 6));  // 6 + 6 x 4 x 25 = 606 bytes
  EXPECT_TRUE(save_background(m, g, 0, 10, 100, 6));
  EXPECT_TRUE(save_background(m, g, 0, 20, 100, 6));
  EXPECT_TRUE(save_background(m, g, 0, 30, 100, 6));   // 2424 bytes in all
  EXPECT_FALSE(save_background(m, g, 0, 40, 100, 1));  // 106 more would pass 2500
  EXPECT_TRUE(save_background(m, g, 0, 40, 4, 2));     // 6 + 8 still fit
  EXPECT_EQ(g.backgrounds[0].count, 5);
  // Overwrites rows 30 to 35 (the fourth record's area) so that the restore has something to put
  // back.
  blit_sprite(m, g, planar(0, 30, 25, 6, solid(0x11)));
  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageA, 0, 28, 100, 10));
}

// The locked ball is saved and drawn in both pages, so each page's stack holds one record. The
// drawn page stays A, and B keeps the ball until it is drawn and restored.
TEST_F(SpritesTest, LockedBallShowsInBothPagesUntilEachPageRestores) {
  const auto locked = test::linear(0, 0, 14, 14, solid(0x70));
  table.art.locked_ball = locked;
  draw_locked_ball(m, g, 272, 149);
  EXPECT_EQ(g.backgrounds[0].count, 1);
  EXPECT_EQ(g.backgrounds[1].count, 1);
  EXPECT_EQ(pixel(kPageA, 272, 149), 0x70);
  // (285, 162) is the last pixel of the 14 x 14 square on page B.
  EXPECT_EQ(pixel(kPageB, 285, 162), 0x70);
  EXPECT_EQ(drawn_page_base(g), kPageA);

  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageA, 272, 149, 14, 14));
  EXPECT_EQ(pixel(kPageB, 272, 149), 0x70);
  set_view_and_flip(m, g, 0);
  restore_backgrounds(m, g);
  EXPECT_TRUE(page_untouched(kPageB, 272, 149, 14, 14));
}

// Three bytes give 12 pixels (300 to 311). From y 380, 20 of the 39 rows fit, down to row 399, in
// both pages.
TEST_F(SpritesTest, PlungerGoesIntoBothPagesAndStopsAtTheLastRow) {
  const auto plunger = planar(300, 0, 3, 39, solid(0x66));
  table.art.plunger = plunger;
  draw_plunger(m, g, 380);
  for (uint16_t base : {kPageA, kPageB}) {
    EXPECT_EQ(pixel(base, 300, 380), 0x66);
    EXPECT_EQ(pixel(base, 311, 399), 0x66);
  }
  // Page A's row 400 would be page B's row 0.
  EXPECT_EQ(pixel(kPageB, 300, 0), picture_pixel(300, 0));
}

// Under table 4, a plunger 6 bytes wide and 10 rows high is skipped entirely rather than clipped.
TEST_F(SpritesTest, TableLimitsKeepOversizedArtOffTheScreen) {
  table = tables::rows_of(4).graphics;
  const auto big_plunger = planar(300, 0, 6, 10, solid(0x66));
  table.art.plunger = big_plunger;
  draw_plunger(m, g, 370);
  EXPECT_EQ(pixel(kPageA, 300, 370), picture_pixel(300, 370));

  table = tables::rows_of(6).graphics;
  const std::vector<uint8_t> frames[2] = {planar(72, 300, 16, 51, solid(0x55)),
                                          planar(72, 300, 16, 50, solid(0x56))};
  const SpriteBytes frame_spans[8] = {frames[0], frames[1], frames[1], frames[1],
                                      frames[1], frames[1], frames[1], frames[1]};
  table.art.flipper_frames = frame_spans;
  // Under table 6, a 51-row flipper frame is not drawn at all. Frame 7's 50 rows from y 300 reach
  // y 349.
  draw_flipper_sprite(m, g, 0);  // 51 rows: not drawn
  EXPECT_EQ(pixel(kPageA, 72, 300), picture_pixel(72, 300));
  draw_flipper_sprite(m, g, 99);  // clamped to frame 7
  EXPECT_EQ(pixel(kPageA, 72, 349), 0x56);
}

// The banner spans x 64 to 129 and y 3 to 15. Its colour is 0xC0 + column % 4, so x 129 (column
// 65) is 0xC1. x 130 keeps the zero that init_video left in the panel.
TEST_F(SpritesTest, PauseBannerIsDrawnOnThePanel) {
  const auto banner = test::linear(64, 3, 66, 13, [](int c, int) { return uint8_t(0xC0 + c % 4); });
  table.art.pause_banner = banner;
  draw_pause_banner(m, g);
  EXPECT_EQ(panel_pixel(64, 3), 0xC0);
  EXPECT_EQ(panel_pixel(129, 15), 0xC1);
  EXPECT_EQ(panel_pixel(130, 15), 0);
}

}  // namespace
}  // namespace gfx
