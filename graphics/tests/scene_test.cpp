// One composed scene through every part of the module, as the monitor shows it; the frame is
// also written to graphics_scene.png for a look.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/lamps.h"
#include "graphics/score_panel.h"
#include "graphics/sprites.h"
#include "graphics/tests/vga_fixture.h"
#include "platform/png_writer.h"

namespace gfx {
namespace {

using test::planar;
using test::short_linear;
using test::solid;

// The view starts at page row 178, so frame row r shows page row 178 + r. set_view_and_flip
// receives this as a byte offset.
constexpr int kViewRow = 178;

class SceneTest : public test::VgaTest {
 protected:
  SceneTest() {
    // A blue-to-green table with a darker grid, digits in yellow, lamps red and white.
    for (int i = 0; i < 64; ++i)
      set_dac_entry(m, uint8_t(64 + i), 0, uint8_t(i / 2), uint8_t(63 - i));
    // Greys 0x80-0x8F with levels 0 to 60, used by the grid, the plunger stripes and the ball.
    for (int i = 0; i < 16; ++i)
      set_dac_entry(m, uint8_t(0x80 + i), uint8_t(4 * i), uint8_t(4 * i), uint8_t(4 * i));
    set_dac_entry(m, kPanelTopColour, 40, 40, 50);
    set_dac_entry(m, kPanelColour, 10, 10, 20);
    set_dac_entry(m, 0x0E, 63, 63, 20);
    set_dac_entry(m, 0x90, 63, 50, 0);
    set_dac_entry(m, 0xE0, 63, 10, 10);
    set_dac_entry(m, 0xE1, 63, 63, 63);
    set_dac_entry(m, 0xD0, 40, 40, 40);

    std::vector<uint8_t> picture(kPictureBytes);
    // Grid lines every 32 pixels use 0x83. Everywhere else is a gradient from 64 at row 0 to 127
    // at row 399.
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 320; ++x)
        picture[y * 320 + x] = uint8_t(x % 32 == 0 || y % 32 == 0 ? 0x80 + 3 : 64 + y * 63 / 399);
    // The same picture is copied after each select_draw_page call, so whichever page is shown
    // carries it.
    select_draw_page(m, g, 0);
    copy_picture_to_page(m, g, picture);
    select_draw_page(m, g, 2);
    copy_picture_to_page(m, g, picture);
    clear_panel(m, g, kPanelTopColour, kPanelColour);

    // A hollow box in 0x90 spanning columns 2-9. Rows 0-2, rows 14-16 and columns 2-3 and 8-9 are
    // filled; the rest is panel colour.
    digit_art = planar(0, 0, 3, 17, [](int c, int r) {
      return uint8_t(c > 1 && c < 10 && (r < 3 || r > 13 || c < 4 || c > 7) ? 0x90 : kPanelColour);
    });
    blank_art = planar(0, 0, 3, 17, solid(kPanelColour));
    for (int d = 0; d < 10; ++d) digit_spans[d] = digit_art;
    digit_spans[10] = blank_art;
    table.art.digits = digit_spans;
    // 4 bytes per plane makes the lamp 16 pixels wide and 8 rows tall at (148, 250). The two
    // images differ only in colour.
    lamp_a = planar(148, 250, 4, 8, solid(0xE0));
    lamp_b = planar(148, 250, 4, 8, solid(0xE1));
    lamps_art = {LampImages{lamp_a, lamp_b}};
    table.art.lamp_images = lamps_art;
    // Every fourth column is 0x8F and the others are 0xD0. Column 1 lands at x 301, which is
    // checked below.
    plunger_art =
        planar(300, 0, 3, 39, [](int c, int) { return uint8_t(c % 4 ? 0xD0 : 0x80 + 15); });
    table.art.plunger = plunger_art;
    ball = short_linear(15, 14, [](int c, int r) {
      // Doubled distances from the centre (7, 6.5). Points with a squared doubled distance over
      // 196 (radius 7) are 0 and transparent; nearer points get brighter greys.
      const int dx = 2 * c - 14, dy = 2 * r - 13;
      return uint8_t(dx * dx + dy * dy > 196 ? 0 : 0x80 + 15 - (dx * dx + dy * dy) / 14);
    });
  }

  std::vector<uint8_t> digit_art, blank_art, lamp_a, lamp_b, plunger_art, ball;
  std::array<SpriteBytes, 11> digit_spans{};
  std::array<LampImages, 1> lamps_art{};
};

TEST_F(SceneTest, TheFrameShowsTheViewAboveTheSplitAndThePanelBelow) {
  // Scheduler counter 1, lamp 1 set to show image B, then the end mark.
  std::array<uint8_t, 3> lamps{1, kLampShowB, kLampTableEnd};
  // Over two frames the ball moves 4 rows down, so the second frame's restore has to erase the
  // first ball.
  for (int frame = 0; frame < 2; ++frame) {
    set_view_and_flip(m, g, kViewRow * kRowBytes);
    restore_backgrounds(m, g);
    update_lamps(m, g, lamps);
    draw_plunger(m, g, 370);
    save_background(m, g, 150, 300 + 4 * frame, 15, 14);
    draw_ball_sprite(m, g, 150, 300 + 4 * frame, ball);
  }
  draw_panel_text(m, g,
                  "\x0E"
                  "BALL 1",
                  40);
  draw_panel_text(m, g,
                  "\x0E"
                  "PLAYER 1",
                  48);
  draw_score(m, g, 1234567);

  while (m.in(0x3DA) & 0x08) m.wait();
  while (!(m.in(0x3DA) & 0x08)) m.wait();  // the flip is latched at this retrace
  // The frame is composed only after a new retrace has begun, so the flip requested in the last
  // frame is in effect.
  pc::Frame frame;
  vga.compose(frame);
  ASSERT_EQ(frame.width, 320);
  ASSERT_EQ(frame.height, 240);
  std::string error;
  EXPECT_TRUE(pc::write_png("graphics_scene.png", frame, &error)) << error;

  const uint16_t shown = drawn_page_base(g);
  auto at = [&](int x, int y) { return frame.pixels[size_t(y) * 320 + size_t(x)]; };
  // Rows 0-220 are the view; row 220 is its last row before the panel.
  for (int row : {0, 100, 220}) EXPECT_EQ(at(3, row), pixel(shown, 3, kViewRow + row)) << row;
  EXPECT_EQ(at(150, 250 - kViewRow), 0xE1);                            // the lamp, image B
  EXPECT_EQ(at(301, 370 - kViewRow), 0xD0);                            // the plunger
  // The ball is drawn at y 304. Its row 7, column 7 gives dx 0 and dy 1, so the colour is 0x80 +
  // 15 - 1 / 14 = 0x8F.
  EXPECT_EQ(at(157, 304 + 7 - kViewRow), 0x80 + 15);                   // the ball's centre
  EXPECT_EQ(at(157, 300 + 7 - kViewRow), pixel(shown, 157, 300 + 7));  // last frame's ball gone
  // The panel takes the last 19 rows: row 0 its top line, then the body.
  EXPECT_EQ(at(319, 221), kPanelTopColour);
  EXPECT_EQ(at(0, 239), kPanelColour);
  // Score position 19 starts at x 76 + 12 * 19 = 304. Panel row 2 at digit column 2 lies on the
  // box's top edge, which is 0x90.
  EXPECT_EQ(at(76 + 12 * 19 + 2, 221 + 2), 0x90);  // units digit
}

}  // namespace
}  // namespace gfx
