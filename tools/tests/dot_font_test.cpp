/*
 * Checks the three built-in dot fonts byte by byte, and checks the text form that parse_dot_font
 * reads. Each glyph row is one byte whose highest bit is the leftmost column. rows_of turns a
 * glyph back into strings of '#' and '.', so that the expectations read like the drawn letters.
 * Glyphs are counted from character 0x20: the large font uses 8 bytes a glyph, the medium font 5
 * and the small font 4.
 */
#include "datac/dot_font.h"

#include <gtest/gtest.h>

#include "dot_font_glyphs.h"
#include "error_of.h"

namespace datac {
namespace {

std::vector<std::string> rows_of(const uint8_t* glyph, int rows, int columns) {
  std::vector<std::string> out;
  for (int r = 0; r < rows; ++r) {
    std::string s;
    // Column k is bit 7 - k, so a row byte of 0x80 has only column 0 set.
    for (int k = 0; k < columns; ++k) s += (glyph[r] >> (7 - k)) & 1 ? '#' : '.';
    out.push_back(s);
  }
  return out;
}

TEST(DotFonts, LetterAHasItsRowsInEveryFont) {
  // Glyphs are counted from the space, so 'A' (0x41) is glyph 33.
  const int a = 'A' - 0x20;
  EXPECT_EQ(rows_of(dot_fonts::large_font + 8 * a, 7, 7),
            (std::vector<std::string>{".#####.", "##...##", "##...##", "#######", "##...##",
                                      "##...##", "##...##"}));
  // The large font's eighth byte of each glyph lies below its 7 rows and must be zero.
  EXPECT_EQ(dot_fonts::large_font[8 * a + 7], 0);
  EXPECT_EQ(rows_of(dot_fonts::medium_font + 5 * a, 5, 5),
            (std::vector<std::string>{".###.", "#...#", "#####", "#...#", "#...#"}));
  EXPECT_EQ(rows_of(dot_fonts::small_font + 4 * a, 4, 4),
            (std::vector<std::string>{".#..", "#.#.", "###.", "#.#."}));
}

TEST(DotFonts, EveryGlyphStaysInsideItsColumnsAndTheBlankIsEmpty) {
  struct Font {
    const uint8_t* bytes;
    size_t size;
    int per_glyph, rows;
    uint8_t unused_bits;
  };
  for (Font f : {Font{dot_fonts::large_font, sizeof dot_fonts::large_font, 8, 7, 0x01},
                 Font{dot_fonts::medium_font, sizeof dot_fonts::medium_font, 5, 5, 0x07},
                 Font{dot_fonts::small_font, sizeof dot_fonts::small_font, 4, 4, 0x0F}}) {
    // The large font holds 65 glyphs and the other two fonts hold 64 each.
    EXPECT_EQ(f.size / f.per_glyph, f.per_glyph == 8 ? 65u : 64u);
    for (int r = 0; r < f.per_glyph; ++r) EXPECT_EQ(f.bytes[r], 0) << "the blank has a dot";
    for (size_t i = 0; i < f.size; ++i) {
      // unused_bits are the columns to the right of the font's width: bit 0 for 7 columns, the low
      // three bits for 5 and the low four for 4.
      EXPECT_EQ(f.bytes[i] & f.unused_bits, 0) << "byte " << i;
      // A byte past a glyph's rows within its stride only exists in the large font, where rows is
      // 7 and the stride is 8.
      if (int(i % f.per_glyph) >= f.rows) {
        EXPECT_EQ(f.bytes[i], 0) << "byte " << i;
      }
    }
  }
}

TEST(DotFonts, LowerCaseUsesTheCapitals) {
  // Lower-case letters map to their capitals, while '`', just below 'a', keeps its own code.
  EXPECT_EQ(DotFont::glyph_code('a'), 'A');
  EXPECT_EQ(DotFont::glyph_code('`'), '`');
  EXPECT_EQ(DotFont::glyph_code('5'), '5');
}

TEST(DotFonts, TextFormFaultsNameTheLine) {
  std::string glyphs;
  for (int c = 0x20; c < 0x60; ++c)
    glyphs += "glyph " + std::to_string(c) + "\n#...\n....\n....\n....\n";
  EXPECT_EQ(parse_dot_font("font small\n" + glyphs, "s.font").bytes[0], 0x80);
  struct Bad {
    std::string text, message;
  };
  for (const Bad& b :
       {Bad{"font tiny\n", "s.font:1: expected 'font large'"},
        Bad{"font small\nglyph 0x60\n", "s.font:2: glyph code 0x60 is outside"},
        Bad{"font small\nglyph 0x41\n#..\n", "s.font:3: a row of this font has 4 columns"},
        Bad{"font small\nglyph 0x41\n#..x\n", "s.font:3: rows use '#'"},
        Bad{"font small\n" + glyphs + "glyph 0x41\n", "given twice"},
        Bad{"font small\n", "glyph 0x20 is missing"}}) {
    // parse_dot_font is called inside the lambda so that error_of can catch the runtime_error it
    // throws; a message that is only part of the error is matched with find.
    const std::string error = error_of([&] { parse_dot_font(b.text, "s.font"); });
    EXPECT_NE(error.find(b.message), std::string::npos) << b.text << " gives: " << error;
  }
}

}  // namespace
}  // namespace datac
