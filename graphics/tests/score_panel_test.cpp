/*
 * Tests score formatting and the panel routines. These cover digits at their per-table positions,
 * large characters on the panel's two text lines, clearing of rectangles, and the interrupt state
 * on return. The fixture installs one solid 12 x 17 digit sprite per value up to kBlankDigit,
 * coloured 0x90 + d, and reads the panel back through panel_pixel.
 */
#include "graphics/score_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/tests/vga_fixture.h"
#include "tables/registry.h"

namespace gfx {
namespace {

// The digits go right-aligned into bytes 1-10 and a 0 goes into byte 12. Bytes 0, 11 and 13 must
// stay as they were.
TEST(FormatScore, TenCharactersWithLeadingBlanksBetweenUntouchedBytes) {
  struct Case {
    uint32_t value;
    const char* text;
  };
  for (const Case c : {Case{0, "         0"}, Case{1050, "      1050"}, Case{1000000, "   1000000"},
                       Case{4294967295u, "4294967295"}}) {
    std::array<char, 14> buffer;
    buffer.fill('#');
    format_score(c.value, buffer);
    EXPECT_EQ(std::string(buffer.data() + 1, 10), c.text);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(buffer[11], '#');
    EXPECT_EQ(buffer[12], '\0');
    EXPECT_EQ(buffer[13], '#');
  }
  // A 12-byte buffer is too small for that layout, so it is left entirely untouched.
  std::array<char, 12> too_short;
  too_short.fill('#');
  format_score(5, too_short);
  EXPECT_EQ(std::string(too_short.data(), 12), std::string(12, '#'));
}

// Digit d's sprite is coloured 0x90 + d; the blank 0x9A.
class ScorePanelTest : public test::VgaTest {
 protected:
  ScorePanelTest() {
    for (int d = 0; d <= kBlankDigit; ++d)
      digit_art.push_back(test::planar(0, 0, 3, 17, test::solid(uint8_t(0x90 + d))));
    for (const auto& d : digit_art) digit_spans.push_back(d);
    table.art.digits = digit_spans;
    clear_panel(m, g, kPanelTopColour, kPanelColour);
  }

  // What the panel shows at positions 10-19: digits, '_' for a blank, '.' for background.
  std::string shown_score() {
    std::string s;
    // Position p starts at x 76 + 12 p. A cell counts only when its opposite corner at (x + 11,
    // row 18) has the same colour, so a partly drawn digit reads as '.'.
    for (int p = 10; p <= 19; ++p) {
      const uint8_t c = panel_pixel(76 + 12 * p, 2);
      const bool whole = panel_pixel(76 + 12 * p + 11, 18) == c;
      s += !whole || c == kPanelColour ? '.' : c == 0x9A ? '_' : char('0' + c - 0x90);
    }
    return s;
  }

  std::vector<std::vector<uint8_t>> digit_art;
  std::vector<SpriteBytes> digit_spans;
};

TEST_F(ScorePanelTest, ScoreShowsTheTablesLastDigitsAndBlanksEraseLongerScores) {
  struct Case {
    int table_number;
    uint32_t value;
    const char* shown;
  };
  // Tables 4-6 show fewer positions, and the leftmost unused cells read as background. Table 4
  // keeps 8 digits; tables 5 and 6 keep 6.
  const Case cases[] = {
      {1, 0, "_________0"},   {1, 4294967295u, "4294967295"}, {1, 1000000, "___1000000"},
      {7, 305, "_______305"}, {4, 12345678, "..12345678"},    {5, 12345678, "....345678"},
      {6, 7, "...._____7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // rows_of replaces the whole table, art included, so the test art is saved and put back.
    const GraphicsArt art = table.art;
    table = tables::rows_of(c.table_number).graphics;
    table.art = art;
    clear_panel(m, g, kPanelTopColour, kPanelColour);
    // A nine-digit score is drawn first, so the blanks must erase its leading digits.
    draw_score(m, g, 999999999);
    draw_score(m, g, c.value);
    EXPECT_EQ(shown_score(), c.shown);
  }
}

TEST_F(ScorePanelTest, DigitPositionIsClampedAndAnyLargerDigitIsTheBlank) {
  // Position 25 is clamped and drawn at position 20.
  draw_score_digit(m, g, 3, 25);
  EXPECT_EQ(panel_pixel(76 + 12 * 20, 2), 0x93);
  // Digit 200 shows the blank sprite, 0x9A.
  draw_score_digit(m, g, 200, 0);
  EXPECT_EQ(panel_pixel(76, 2), 0x9A);
}

TEST_F(ScorePanelTest, PanelCharactersWriteOnlyTheirSetPixelsInBothLines) {
  draw_panel_char(m, g, 'A', 0x0E, 40);
  // Large A row 0 is .#####. : x 0 stays, x 1-5 take the colour, x 6 and 7 stay.
  EXPECT_EQ(panel_pixel(0, 10), kPanelColour);
  EXPECT_EQ(panel_pixel(1, 10), 0x0E);
  EXPECT_EQ(panel_pixel(5, 10), 0x0E);
  EXPECT_EQ(panel_pixel(6, 10), kPanelColour);
  EXPECT_EQ(panel_pixel(6, 11), 0x0E);  // ##...## ends at x 6
  EXPECT_EQ(panel_pixel(3, 16), kPanelColour);
  EXPECT_EQ(panel_pixel(0, 17), kPanelColour);  // 7 rows only

  draw_panel_char(m, g, 'A', 0x0D, 79);
  EXPECT_EQ(panel_pixel(313, 10), 0x0D);
  draw_panel_char(m, g, 'A', 0x0C, 3);
  EXPECT_EQ(panel_pixel(25, 2), 0x0C);

  // Codes outside the drawable range leave cell 10, at x 80-87, unchanged.
  for (uint8_t code : {0x1F, 0xA0, 0xFF}) draw_panel_char(m, g, code, 0x0B, 10);
  for (int x = 80; x < 88; ++x)
    for (int y = 2; y < 9; ++y) ASSERT_EQ(panel_pixel(x, y), kPanelColour);
}

TEST_F(ScorePanelTest, PanelTextTakesItsColourFromByteZeroAndRunsIntoLineTwo) {
  // The length of 6 includes the 0 byte and the A after it; drawing stops at the 0.
  draw_panel_text(m, g,
                  std::string_view("\x0E"
                                   "AAA\0A",
                                   6),
                  38);
  EXPECT_EQ(panel_pixel(38 * 8 + 1, 2), 0x0E);
  EXPECT_EQ(panel_pixel(39 * 8 + 1, 2), 0x0E);
  EXPECT_EQ(panel_pixel(1, 10), 0x0E);          // the third A starts line 2
  EXPECT_EQ(panel_pixel(9, 10), kPanelColour);  // nothing after the 0 byte
}

TEST_F(ScorePanelTest, ClearingTheStatusAreaAndCellsKeepsToTheirRectangles) {
  draw_score(m, g, 5);
  for (int y = 1; y <= 18; ++y) {
    // Map mask 0x0F makes each poke fill all four planes, which is four pixels.
    m.outw(0x3C4, 0x0F02);
    for (int b = 0; b < 80; ++b) m.poke(0xA000, uint16_t(y * 80 + b), 0x01);
  }
  // The status area is x 0-195 of rows 1-18. x 196 and row 19 keep their earlier values.
  clear_status_area(m, g);
  EXPECT_EQ(panel_pixel(0, 1), kPanelColour);
  EXPECT_EQ(panel_pixel(195, 18), kPanelColour);
  EXPECT_EQ(panel_pixel(196, 1), 0x01);
  EXPECT_EQ(panel_pixel(0, 19), 0);

  for (int y = 1; y <= 18; ++y)
    for (int b = 0; b < 80; ++b) m.poke(0xA000, uint16_t(y * 80 + b), 0x01);
  clear_panel_cells(m, g, 44, 2);
  EXPECT_EQ(panel_pixel(32, 10), kPanelColour);
  EXPECT_EQ(panel_pixel(47, 16), kPanelColour);
  EXPECT_EQ(panel_pixel(31, 10), 0x01);
  EXPECT_EQ(panel_pixel(48, 10), 0x01);
  EXPECT_EQ(panel_pixel(32, 17), 0x01);
}

TEST_F(ScorePanelTest, LaterTablesReturnFromPanelRoutinesWithInterruptsEnabled) {
  for (int n : {1, 2}) {
    const GraphicsArt art = table.art;
    table = tables::rows_of(n).graphics;
    table.art = art;
    m.cli();
    clear_status_area(m, g);
    // Table 1 returns with interrupts still disabled; table 2 re-enables them.
    EXPECT_EQ(m.interrupts_enabled(), n != 1) << n;
  }
  m.sti();
}

}  // namespace
}  // namespace gfx
