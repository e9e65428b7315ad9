#include "datac/shading.h"

#include <gtest/gtest.h>

#include <set>

#include "datac/parser.h"
#include "error_of.h"

namespace datac {
namespace {

// Compiles one description named t.desc and passes DATA_FONT_DIR as the only font directory.
Model compile(const std::string& text) {
  return compile_description({{"t.desc", text, "."}}, {DATA_FONT_DIR});
}

// Gathers the set of colours in the inclusive rectangle from (x0, y0) to (x1, y1).
std::set<int> colours_in(const Canvas& c, int x0, int y0, int x1, int y1) {
  std::set<int> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.insert(c.at(x, y));
  return out;
}

TEST(Shading, DitherRunsFromTheFirstEntryToTheLastOverAllowedPixelsOnly) {
  // The picture starts as colour 1, and the rectangle of colour 2 covers columns 0 to 3, which
  // "within 1" keeps the dither off.
  Model m = compile(
      "picture 1\n"
      "rect 2 0 0 3 31\n"
      "dither 10 13 0 0 31 31 down within 1\n"
      "dither 40 37 40 0 71 0 across\n");
  const Canvas& p = m.picture;
  // The top row takes only the first entry, 10, and the bottom row only the last, 13.
  EXPECT_EQ(colours_in(p, 4, 0, 31, 0), std::set<int>{10});
  EXPECT_EQ(colours_in(p, 4, 31, 31, 31), std::set<int>{13});
  EXPECT_EQ(colours_in(p, 0, 0, 3, 31), std::set<int>{2});  // not within: kept
  EXPECT_EQ(colours_in(p, 4, 0, 31, 31), (std::set<int>{10, 11, 12, 13}));
  // Between two entries the pixels mix both, in proportion.
  int upper = 0;
  // Row 15 falls between two entries, so some but not all of its 32 pixels take 12.
  for (int x = 0; x < 32; ++x) upper += p.at(x, 15) == 12;
  EXPECT_GT(upper, 0);
  EXPECT_LT(upper, 32);
  EXPECT_EQ(p.at(40, 0), 40);  // a range may run downwards
  EXPECT_EQ(p.at(71, 0), 37);
}

TEST(Shading, RoundDitherRunsFromTheCentreToTheEllipseAndLeavesTheCorners) {
  const Canvas p = compile("picture 1\ndither 10 13 0 0 40 20 round within 1\n").picture;
  // The ellipse's centre takes the first entry and its edge points (0, 10) and (20, 0) the last.
  EXPECT_EQ(p.at(20, 10), 10);
  EXPECT_EQ(p.at(0, 0), 1);  // outside the ellipse: kept
  EXPECT_EQ(p.at(40, 20), 1);
  EXPECT_EQ(p.at(0, 10), 13);
  EXPECT_EQ(p.at(20, 0), 13);
  EXPECT_EQ(colours_in(p, 0, 10, 40, 10), (std::set<int>{10, 11, 12, 13}));
}

TEST(Shading, TexturesAreDeterministicInTheirRangeAndOnlyOverAllowedColours) {
  for (const char* kind : {"wood", "felt", "metal", "stone", "stars"}) {
    SCOPED_TRACE(kind);
    const std::string text = std::string("picture 1\nrect 2 50 50 59 59\ntexture ") + kind +
                             " 100-107 0 0 199 199 seed 3 within 1\n";
    // Compiling the same text twice must give identical pictures.
    const Canvas a = compile(text).picture, b = compile(text).picture;
    std::set<int> used = colours_in(a, 0, 0, 199, 199);
    EXPECT_TRUE(used.count(2));
    used.erase(2);
    EXPECT_GE(used.size(), 3u);
    EXPECT_GE(*used.begin(), 100);
    // Every textured pixel stays in 100 to 107, and at least three of those colours are used.
    EXPECT_LE(*used.rbegin(), 107);
    EXPECT_EQ(colours_in(a, 50, 50, 59, 59), std::set<int>{2});
    // (200, 200) lies just past the textured area's corner at 199, 199, so it keeps the picture
    // colour.
    EXPECT_EQ(a.at(200, 200), 1);
    bool same = true, other_seed_same = true;
    const Canvas c = compile(std::string("picture 1\ntexture ") + kind +
                             " 100-107 0 0 199 199 seed 4 within 1\n")
                         .picture;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        same &= a.at(x, y) == b.at(x, y);
        // The other-seed picture has no rectangle, so the rectangle's pixels are left out of the
        // comparison.
        if (x < 50 || x > 59 || y < 50 || y > 59) other_seed_same &= a.at(x, y) == c.at(x, y);
      }
    EXPECT_TRUE(same);
    // Changing the seed from 3 to 4 must change at least one pixel.
    EXPECT_FALSE(other_seed_same);
  }
}

TEST(Shading, StoneAndWoodTakeTheSizeOfTheirPieces) {
  const Canvas stone =
      compile("picture 1\ntexture stone 100-107 0 0 99 99 size 40 30 within 1\n").picture;
  // Stone courses 30 pixels high put joints of the range's first colour on rows 30 and 60, while
  // row 12 lies inside a course.
  EXPECT_EQ(colours_in(stone, 0, 30, 99, 30), std::set<int>{100});  // joints between courses
  EXPECT_EQ(colours_in(stone, 0, 60, 99, 60), std::set<int>{100});
  EXPECT_NE(colours_in(stone, 0, 12, 99, 12), std::set<int>{100});
  const Canvas wood =
      compile("picture 1\ntexture wood 100-107 0 0 99 99 size 10 400 within 1\n").picture;
  // Boards 10 wide put a seam of colour 100 down column 20, while column 22 lies inside a board.
  EXPECT_EQ(colours_in(wood, 20, 0, 20, 99), std::set<int>{100});  // a seam between boards
  EXPECT_NE(colours_in(wood, 22, 0, 22, 99), std::set<int>{100});
}

TEST(Shading, BevelsLightTopLeftEdgesAndDarkenBottomRightWithinTheShapesRange) {
  Canvas c(20, 20, 0);
  for (int y = 5; y <= 12; ++y)
    for (int x = 5; x <= 12; ++x) c.paint(x, y, 12);
  c.paint(14, 14, 3);  // another range: untouched
  // With these arguments the assertions show the top and left edges raised by 2, the next ring in
  // raised by 1 and the bottom and right edges lowered by 1, all within the range 10 to 14 of
  // colour 12.
  bevel_edges(c, {{0, 0}, {19, 19}, {}}, {{10, 14}, {3, 3}}, {2, 1}, {-1});
  EXPECT_EQ(c.at(5, 8), 14);   // left edge
  EXPECT_EQ(c.at(8, 5), 14);   // top edge
  EXPECT_EQ(c.at(6, 8), 13);   // one step in
  EXPECT_EQ(c.at(8, 8), 12);   // inside
  EXPECT_EQ(c.at(12, 8), 11);  // right edge
  EXPECT_EQ(c.at(8, 12), 11);  // bottom edge
  EXPECT_EQ(c.at(5, 12), 14);  // a corner facing both: lit
  // The lone pixel of colour 3 has a range of 3 to 3, so any step is clamped back to 3.
  EXPECT_EQ(c.at(14, 14), 3);  // clamped inside its one-entry range
  EXPECT_EQ(c.at(4, 4), 0);
}

TEST(Shading, ShadowsDarkenAllowedPixelsBehindRaisedPartsAndHalosOutlineLabels) {
  Model m = compile(
      "picture 22\n"
      "rect 5 10 10 14 14\n"
      "rect 20 15 15 16 16\n"
      "shadow -2 3 3 0 0 39 39 from 5 within 20-23\n"
      "pixel 7 2 30 3 30\n"
      "halo 9 0 28 10 34 around 7 within 20-23\n");
  const Canvas& p = m.picture;
  // The raised rectangle ends at 14 and the shadow reaches 3 pixels right and down, so (17, 17)
  // falls inside it.
  EXPECT_EQ(p.at(17, 17), 20);  // 22 darkened by two
  EXPECT_EQ(p.at(15, 12), 20);
  EXPECT_EQ(p.at(18, 18), 22);  // beyond the offset
  EXPECT_EQ(p.at(9, 9), 22);    // on the light's side
  EXPECT_EQ(p.at(12, 12), 5);   // the raised part itself
  // The halo paints 9 around the label pixels of colour 7 across their one-pixel surround.
  EXPECT_EQ(colours_in(p, 1, 29, 4, 31), (std::set<int>{7, 9}));
  // (5, 30) lies outside the halo's box, which ends at column 4, and keeps the picture colour.
  EXPECT_EQ(p.at(5, 30), 22);
  // This pixel is in the shadow, but 20 is already the bottom of the range 20 to 23.
  EXPECT_EQ(p.at(15, 15), 20);  // clamped in its range: 20 stays 20
}

TEST(Shading, LightRunsSmoothlyFromTheCentreToTheEdgeOverAllowedPixelsOnly) {
  const Canvas p = compile(
                       "picture 20\n"
                       "rect 30 0 20 3 20\n"
                       "light 2 -2 0 0 40 40 within 10-29\n"
                       "light 2 -2 50 0 90 40 within 20-21\n")
                       .picture;
  // The first light adds 2 at its centre: 20 becomes 22, and (40, 40) past the ellipse takes the
  // edge step of -2.
  EXPECT_EQ(p.at(20, 20), 22);
  EXPECT_EQ(p.at(40, 40), 18);  // beyond the ellipse: the edge step
  EXPECT_EQ(p.at(2, 20), 30);   // not within: kept
  EXPECT_EQ(colours_in(p, 20, 20, 40, 20), (std::set<int>{18, 19, 20, 21, 22}));
  // The second light's range is 20 to 21, so 22 at its centre clamps to 21 and 18 at its corner
  // clamps to 20.
  EXPECT_EQ(p.at(70, 20), 21);  // clamped inside its range
  EXPECT_EQ(p.at(90, 40), 20);
}

TEST(Shading, StatementsStopOnFaultsWithTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (Case t :
       {Case{"texture wood 1-4 0 0 9 9", "within"},
        Case{"texture glass 1-4 0 0 9 9 within 0", "not wood"},
        Case{"texture felt 4 0 0 9 9 within 0", "two colours"},
        Case{"texture felt 1-4 0 0 9 9 size 8 8 within 0", "wood and stone"},
        Case{"texture stone 1-4 0 0 9 9 size 1 8 within 0", "2-320"},
        Case{"dither 1 4 0 0 9 9 sideways", "down|across"}, Case{"bevel 0 0 9 9 on 1-4", "light"},
        Case{"shadow -1 0 0 0 0 9 9 from 1 within 0", "offset"},
        Case{"shadow -1 100 0 0 0 9 9 from 1 within 0", "64 pixels"},
        Case{"halo 3 0 0 9 9 around within 0 1", "at least one"},
        Case{"shadow -1 2 2 0 0 9 9 from 1 within 0 within 2", "twice"}}) {
    SCOPED_TRACE(t.text);
    const std::string error =
        error_of([&] { compile(std::string("picture 0\n") + t.text + "\n"); });
    EXPECT_NE(error.find("t.desc:2: "), std::string::npos) << "gives: " << error;
    // Only a key fragment of each message is matched, so rewording the rest of a message keeps
    // this test passing.
    EXPECT_NE(error.find(t.message), std::string::npos) << "gives: " << error;
  }
}

}  // namespace
}  // namespace datac
