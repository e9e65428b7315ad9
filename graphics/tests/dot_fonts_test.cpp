#include "graphics/dot_fonts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace gfx {
namespace {

constexpr uint16_t kStart = 30 * 320 + 40;

class DotFontsTest : public ::testing::Test {
 protected:
  Graphics g;
  std::array<uint16_t, 1021> list{};

  // The dots before the first 0 word, checking the three end words.
  std::vector<uint16_t> dots() const {
    std::size_t n = 0;
    while (n < list.size() && list[n] != 0) ++n;
    EXPECT_LE(n + 3, list.size());
    for (std::size_t i = n; i < n + 3 && i < list.size(); ++i) EXPECT_EQ(list[i], 0);
    return {list.begin(), list.begin() + n};
  }
};

TEST_F(DotFontsTest, LargeLetterGivesItsDotsColumnByColumn) {
  text_to_dots_large(g, "A", kStart, list);
  const auto d = dots();
  ASSERT_EQ(d.size(), 32u);
  EXPECT_EQ(d.front(), kStart + 640);          // column 0, row 1
  EXPECT_EQ(d[6], kStart + 2);                 // column 1 starts at row 0
  EXPECT_EQ(d.back(), kStart + 12 + 640 * 6);  // column 6, row 6
  EXPECT_EQ(g.append_point, 32u);
}

TEST_F(DotFontsTest, LowerCaseDrawsAsCapitals) {
  text_to_dots_large(g, "A", kStart, list);
  const auto upper = dots();
  text_to_dots_large(g, "a", kStart, list);
  EXPECT_EQ(dots(), upper);
}

// Where each font puts its characters: the first dot of the third A of "A A" (a space between
// advances without dots), relative to the first dot of the first A.
struct AdvanceCase {
  const char* name;
  void (*convert)(Graphics&, std::string_view, uint16_t, std::span<uint16_t>);
  std::size_t dots_per_a;
  int advance;
};

TEST_F(DotFontsTest, EachFontAdvancesItsOwnWidthAndSpacesAddNoDots) {
  const AdvanceCase cases[] = {
      {"large", text_to_dots_large, 32, 16},
      {"medium", text_to_dots_medium, 14, 11},
      {"small", text_to_dots_small, 8, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.convert(g, "A A", kStart, list);
    const auto d = dots();
    ASSERT_EQ(d.size(), 2 * c.dots_per_a);
    EXPECT_EQ(d[c.dots_per_a] - d[0], 2 * c.advance);
  }
}

TEST_F(DotFontsTest, AppendContinuesTheListAtTheAppendPoint) {
  text_to_dots_large(g, "A", kStart, list);
  const uint16_t at = kStart + 20 * 320;
  append_dots_medium(g, "AAA", at);
  const auto d = dots();
  ASSERT_EQ(d.size(), 32u + 3 * 14);
  EXPECT_EQ(d[32], at + 640);
  EXPECT_EQ(d[32 + 28] - d[32], 24);  // appended medium text advances 12
  append_dots_large(g, "A", at);
  EXPECT_EQ(dots().size(), 32u + 42 + 32);
}

TEST_F(DotFontsTest, AppendBeforeAnyConversionChangesNothing) {
  list.fill(7);
  append_dots_large(g, "A", kStart);
  append_dots_medium(g, "A", kStart);
  for (uint16_t v : list) ASSERT_EQ(v, 7);
}

TEST_F(DotFontsTest, ListFullDropsFurtherDotsAndStillEnds) {
  std::array<uint16_t, 40> small_list;
  small_list.fill(7);
  text_to_dots_large(g, "AA", kStart, std::span(small_list).first(36));
  EXPECT_EQ(g.append_point, 33u);
  EXPECT_EQ(small_list[32], kStart + 16 + 640);  // the second A's first dot still fits
  for (int i = 33; i < 36; ++i) EXPECT_EQ(small_list[i], 0);
  for (int i = 36; i < 40; ++i) EXPECT_EQ(small_list[i], 7);
  append_dots_large(g, "A", kStart);  // no room left: nothing but the end words
  EXPECT_EQ(small_list[36], 7);
}

}  // namespace
}  // namespace gfx
