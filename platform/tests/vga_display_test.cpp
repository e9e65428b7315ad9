/*
 * Tests how the emulated VGA composes frames. It covers a split screen through line compare in the
 * 320 x 240 table mode, a page that wraps past the end of 64 KiB plane memory, and a start address
 * that takes effect only at retrace. It also checks that frames carry the DAC and have no pixels
 * while composing is off. Pixels are written straight into the four planes, and the composed Frame
 * is read back with at().
 */
#include <vector>

#include "platform/tests/vga_fixture.h"
#include "platform/tests/video_modes.h"

namespace pc {
namespace {

using test::VgaTest;

// Page A starts right after 20 panel rows of 80 bytes: 20 * 80 = 1600 = 0x0640.
constexpr uint16_t kPageA = 0x0640;

// Fills `rows` rows of 80 bytes from `base` so that every pixel of row r has colour(r).
template <typename Colour>
void fill_rows(Vga& vga, uint16_t base, int rows, Colour colour) {
  // Writing the same colour to all four planes makes each group of 4 pixels uniform, so any x in
  // row r shows colour(r).
  for (int r = 0; r < rows; ++r)
    for (int b = 0; b < 80; ++b)
      for (int p = 0; p < 4; ++p) vga.plane(p)[uint16_t(base + r * 80 + b)] = colour(r);
}

// Page colours run from 1 to 200 and repeat every 200 rows; panel colours from 231 to 250 stay
// apart from them for rows 0 to 19.
uint8_t page_colour(int row) { return uint8_t(1 + row % 200); }
uint8_t panel_colour(int row) { return uint8_t(250 - row); }

class SplitScreenTest : public VgaTest {
 protected:
  Frame frame_with(int line_compare) {
    // The panel fills offsets 0 onward, where the display restarts below the split, and the page
    // fills from kPageA.
    test::set_table_mode(m, line_compare);
    fill_rows(vga, 0, 20, panel_colour);
    fill_rows(vga, kPageA, 400, page_colour);
    test::set_start_address(m, kPageA);
    test::wait_retrace_start(m);  // latches the start address
    Frame f;
    vga.compose(f);
    return f;
  }
};

TEST_F(SplitScreenTest, LineCompare441ShowsThePageAboveAndThePanelBelow) {
  const Frame f = frame_with(441);
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 240);
  for (int y = 0; y <= 220; ++y) EXPECT_EQ(at(f, 7, y), page_colour(y)) << y;
  for (int y = 221; y < 240; ++y) EXPECT_EQ(at(f, 300, y), panel_colour(y - 221)) << y;
}

TEST_F(SplitScreenTest, LineCompare480HidesThePanel) {
  const Frame f = frame_with(480);
  // 480 lies beyond the last displayed line, so the split never happens and the page fills the
  // frame.
  for (int y = 0; y < 240; ++y) EXPECT_EQ(at(f, 160, y), page_colour(y)) << y;
}

TEST_F(VgaTest, PageBWrapsPastTheEndOfVideoMemory) {
  test::set_table_mode(m, 480);
  const uint16_t page_b = 0x8340;
  // Only rows 0 to 398 go through fill_rows; row 399 wraps and is written by hand below.
  fill_rows(vga, page_b, 399, page_colour);
  // Row 399 starts at 65,520: 16 bytes there, then it runs on into offsets 0-63.
  for (int p = 0; p < 4; ++p)
    for (int b = 65520; b < 65536; ++b) vga.plane(p)[b] = 88;
  // Fills offsets 0 to 79 with 77; offsets 0 to 63 are the wrapped rest of row 399.
  fill_rows(vga, 0, 1, [](int) { return uint8_t(77); });
  // Starting 178 rows into page B puts its row 398 at frame row 220 and row 399 at frame row 221.
  test::set_start_address(m, uint16_t(page_b + 178 * 80));
  test::wait_retrace_start(m);
  Frame f;
  vga.compose(f);
  EXPECT_EQ(at(f, 0, 220), page_colour(398));
  EXPECT_EQ(at(f, 0, 221), 88);
  // 16 bytes across four planes give x 0 to 63; from x 64 on the row continues at offset 0.
  EXPECT_EQ(at(f, 63, 221), 88);
  EXPECT_EQ(at(f, 64, 221), 77);
  EXPECT_EQ(at(f, 319, 221), 77);
}

TEST_F(VgaTest, StartAddressIsLatchedAtTheRetrace) {
  test::set_table_mode(m, 480);
  fill_rows(vga, 0, 400, page_colour);
  std::vector<uint8_t> top;  // the top row's colour of every displayed frame
  m.add_frame_observer([&](Machine&, const Frame& f) { top.push_back(at(f, 0, 0)); });
  test::wait_retrace_start(m);  // frame 1: start 0
  test::set_start_address(m, 10 * 80);
  Frame now;
  vga.compose(now);
  EXPECT_EQ(at(now, 0, 0), page_colour(0)) << "a new start address does not show at once";
  test::wait_retrace_start(m);  // frame 2 was scanned before the new address was latched
  test::wait_retrace_start(m);  // frame 3
  EXPECT_EQ(top, (std::vector<uint8_t>{page_colour(0), page_colour(0), page_colour(10)}));
  EXPECT_EQ(vga.last_frame().number, 3u);
}

TEST_F(VgaTest, FramesCarryTheDacAndNoPixelsWhenNotComposing) {
  test::set_bios_mode(m, 0x13);
  m.out(0x3C8, 1);
  for (uint8_t v : {10, 20, 30}) m.out(0x3C9, v);
  test::wait_retrace_start(m);
  // dac[3] is entry 1's red, since each entry takes three bytes counted from index 0.
  EXPECT_EQ(vga.last_frame().dac[3], 10);
  EXPECT_EQ(vga.last_frame().pixels.size(), 320u * 200u);
  vga.set_composing(false);
  test::wait_retrace_start(m);
  EXPECT_TRUE(vga.last_frame().pixels.empty());
  // Frame numbers keep counting while composing is off.
  EXPECT_EQ(vga.last_frame().number, 2u);
}

}  // namespace
}  // namespace pc
