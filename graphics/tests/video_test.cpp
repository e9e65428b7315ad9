/*
 * Tests init_video's tables, registers and cleared planes, the three-register split line, page
 * selection and flipping through the CRTC start address, the planar picture copy (including page
 * B's last row wrapping into the panel), and DAC writes. Registers are read back through their
 * index/data ports.
 */
#include "graphics/video.h"

#include <gtest/gtest.h>

#include "graphics/score_panel.h"
#include "graphics/tests/vga_fixture.h"

namespace gfx {
namespace {

using test::VgaTest;

TEST_F(VgaTest, InitVideoSetsTheUnchainedModeWithThePanelSplit) {
  // The row table reaches row 479 at 80 bytes a row. The bit-reverse table mirrors bits, e.g. 0xC4
  // = 11000100b becomes 00100011b = 0x23.
  EXPECT_EQ(g.row_table[479], 479 * 80);
  EXPECT_EQ(g.bit_reverse_table[0x01], 0x80);
  EXPECT_EQ(g.bit_reverse_table[0xC4], 0x23);
  m.out(0x3C4, 0x04);
  EXPECT_EQ(m.in(0x3C5), 0x06);  // chain-4 off
  EXPECT_EQ(crtc(0x06), 0x0D);
  EXPECT_EQ(crtc(0x12), 0xDF);
  EXPECT_EQ(crtc(0x17), 0xE3);
  EXPECT_EQ(crtc(0x11) & 0x80, 0x80);  // registers 0-7 protected again
  // 441 = 256 + 185, so the low byte is 185, overflow bit 4 holds bit 8, and bit 9 is clear.
  EXPECT_EQ(crtc(0x18), 441 & 0xFF);
  EXPECT_EQ(crtc(0x07) & 0x10, 0x10);  // line compare bit 8
  EXPECT_EQ(crtc(0x09), 0x01);         // bit 9 clear, pixel rows scanned twice
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(byte_at(0, plane), 0);
    EXPECT_EQ(byte_at(0xFFFF, plane), 0);
  }
}

// With every plane enabled by map mask 0x0F, each poke marks all four planes. A second init_video
// must zero them again.
TEST_F(VgaTest, InitVideoClearsWhatWasInVideoMemory) {
  m.outw(0x3C4, 0x0F02);
  for (uint16_t off : {0, 1600, 33600, 65535}) m.poke(0xA000, off, 0x55);
  init_video(m, g);
  for (uint16_t off : {0, 1600, 33600, 65535})
    for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(byte_at(off, plane), 0) << off;
}

// 600 = 512 + 88: low byte 88, bit 8 clear and bit 9 set. This checks the two high bits
// independently. Requests of 300 and 441 both come out as 441.
TEST_F(VgaTest, SplitLineIsRaisedTo441AndSpreadOverThreeRegisters) {
  struct Case {
    int asked;
    int line;
  };
  for (const Case c :
       {Case{300, 441}, Case{441, 441}, Case{460, 460}, Case{480, 480}, Case{600, 600}}) {
    SCOPED_TRACE(c.asked);
    set_split_line(m, g, c.asked);
    EXPECT_EQ(crtc(0x18), c.line & 0xFF);
    EXPECT_EQ((crtc(0x07) >> 4) & 1, (c.line >> 8) & 1);
    EXPECT_EQ((crtc(0x09) >> 6) & 1, (c.line >> 9) & 1);
    EXPECT_EQ(crtc(0x09) & 0x1F, 0x01);
    EXPECT_EQ(crtc(0x06), 0x0D);  // the mode's table rewritten as well
  }
}

// view_row_g starts at 0, so the first select shows page B at its base. Selecting with 2 behaves
// as any nonzero value does and keeps the last view offset of 160.
TEST_F(VgaTest, SelectAndFlipSwapPagesAndPointTheDisplayAtTheDrawnPage) {
  select_draw_page(m, g, 0);
  EXPECT_EQ(drawn_page_base(g), kPageA);
  EXPECT_EQ(shown_page_base(g), kPageB);
  EXPECT_EQ(start_address(), kPageB);
  EXPECT_NE(m.in(0x3DA) & 0x08, 0);  // returns in the retrace

  EXPECT_EQ(set_view_and_flip(m, g, 80), kPageB);
  EXPECT_EQ(start_address(), kPageB + 80);
  EXPECT_EQ(g.view_row_g, 80);
  EXPECT_EQ(set_view_and_flip(m, g, 160), kPageA);
  EXPECT_EQ(start_address(), kPageA + 160);

  select_draw_page(m, g, 2);
  EXPECT_EQ(drawn_page_base(g), kPageB);
  EXPECT_EQ(start_address(), kPageA + 160);  // the shown page at the last view offset
}

TEST_F(VgaTest, CopyingThePictureFillsThePageAndPageBWrapsIntoPanelRowZero) {
  select_draw_page(m, g, 0);
  fill_drawn_page();
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {7, 13}, {319, 399}})
    EXPECT_EQ(pixel(kPageA, x, y), picture_pixel(x, y)) << x << "," << y;

  select_draw_page(m, g, 1);
  fill_drawn_page();
  EXPECT_EQ(pixel(kPageB, 255, 398), picture_pixel(255, 398));
  // The last 64 bytes of page B's row 399 are panel row 0, pixels 0-255.
  EXPECT_EQ(panel_pixel(0, 0), picture_pixel(64, 399));
  EXPECT_EQ(panel_pixel(255, 0), picture_pixel(319, 399));
  // Pixel 256 would need a byte past the 64 that wrap, so it keeps the zero from init_video.
  EXPECT_EQ(panel_pixel(256, 0), 0);

  // clear_panel only rewrites the panel, so page A's pixel at (0, 0) must still be the picture's.
  clear_panel(m, g, kPanelTopColour, kPanelColour);
  EXPECT_EQ(panel_pixel(0, 0), kPanelTopColour);
  EXPECT_EQ(panel_pixel(319, 0), kPanelTopColour);
  EXPECT_EQ(panel_pixel(5, 18), kPanelColour);
  EXPECT_EQ(panel_pixel(5, 19), 0);  // row 19 is never written
  EXPECT_EQ(pixel(kPageA, 0, 0), picture_pixel(0, 0));
}

TEST_F(VgaTest, DacEntryTakesItsThreeLevels) {
  set_dac_entry(m, 0xAA, 10, 20, 63);
  m.out(0x3C7, 0xAA);
  EXPECT_EQ(m.in(0x3C9), 10);
  EXPECT_EQ(m.in(0x3C9), 20);
  EXPECT_EQ(m.in(0x3C9), 63);
}

}  // namespace
}  // namespace gfx
