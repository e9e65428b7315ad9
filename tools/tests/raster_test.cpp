/*
 * Checks the raster drawing routines on small canvases. Each test draws into a Canvas and then
 * checks chosen pixels or counts how many pixels hold a colour with count_colour. Together they
 * cover lines, filled rectangles and polygons, frames, circles and arcs, gradients and thick
 * polylines.
 */
#include "datac/raster.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace datac {
namespace {

// Counts the pixels of one colour across the whole canvas, so the filled-area checks depend on the
// canvas starting at colour 0.
int count_colour(const Canvas& c, int colour) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.at(x, y) == colour;
  return n;
}

TEST(Raster, LinesAreExactEightConnectedRunsBetweenTheirEnds) {
  struct Case {
    Point a, b;
  };
  for (Case t : {Case{{0, 0}, {9, 3}}, Case{{5, 9}, {5, 0}}, Case{{9, 9}, {0, 0}},
                 Case{{2, 7}, {8, 1}}, Case{{3, 3}, {3, 3}}}) {
    std::vector<Point> pts = line_points(t.a, t.b);
    EXPECT_EQ(pts.front(), t.a);
    EXPECT_EQ(pts.back(), t.b);
    // A line has as many points as its longer axis plus one: (0, 0) to (9, 3) gives 10 points, and
    // a line from a point to itself gives 1.
    EXPECT_EQ(int(pts.size()), std::max(std::abs(t.b.x - t.a.x), std::abs(t.b.y - t.a.y)) + 1);
    for (size_t i = 1; i < pts.size(); ++i)
      EXPECT_LE(std::max(std::abs(pts[i].x - pts[i - 1].x), std::abs(pts[i].y - pts[i - 1].y)), 1);
  }
}

TEST(Raster, FilledShapesCoverTheirAreaAndTheirCorners) {
  Canvas c(40, 40, 0);
  fill_rect(c, 1, {10, 12}, {3, 5});  // corners in any order
  // Corners (3, 5) and (10, 12) are both included, giving 8 by 8 pixels.
  EXPECT_EQ(count_colour(c, 1), 8 * 8);
  fill_polygon(c, 2, {{20, 0}, {39, 0}, {39, 19}});  // right triangle, its diagonal included
  EXPECT_EQ(c.at(20, 0), 2);
  EXPECT_EQ(c.at(39, 19), 2);
  EXPECT_EQ(c.at(30, 10), 2);
  EXPECT_EQ(c.at(25, 15), 0);
  // The triangle's rows hold 1 to 20 pixels, 210 in all, which counts the diagonal as part of the
  // shape.
  EXPECT_EQ(count_colour(c, 2), 20 * 21 / 2);
  draw_frame(c, 3, {0, 30}, {9, 39}, 2);
  // A 10 by 10 frame with width 2 leaves an inner 6 by 6 hole unpainted, so 100 - 36 pixels are
  // painted.
  EXPECT_EQ(count_colour(c, 3), 100 - 36);
}

TEST(Raster, CirclesAndArcsKeepTheirRadiusAndAngles) {
  Canvas c(41, 41, 0);
  fill_circle(c, 1, {20, 20}, 10);
  EXPECT_EQ(c.at(30, 20), 1);
  EXPECT_EQ(c.at(20, 10), 1);
  EXPECT_EQ(c.at(31, 20), 0);
  // (27, 27) lies about 9.9 from the centre, inside radius 10, while (28, 28) lies about 11.3
  // away, outside.
  EXPECT_EQ(c.at(27, 27), 1);
  EXPECT_EQ(c.at(28, 28), 0);
  Canvas a(41, 41, 0);
  draw_arc(a, 2, {20, 20}, 15, 0, 90, 2);  // from the right round to the bottom
  EXPECT_EQ(a.at(35, 20), 2);
  EXPECT_EQ(a.at(20, 35), 2);
  EXPECT_EQ(a.at(5, 20), 0);
  EXPECT_EQ(a.at(20, 5), 0);
  EXPECT_EQ(a.at(20, 20), 0);
}

TEST(Raster, GradientsRunFromTheFirstIndexToTheLast) {
  Canvas c(4, 16, 0);
  fill_gradient(c, 100, 115, {0, 0}, {3, 15}, true);
  // Sixteen rows take the sixteen indexes 100 to 115, one per row.
  for (int y = 0; y < 16; ++y) EXPECT_EQ(c.at(2, y), 100 + y);
  // The first index may be larger than the last, giving a falling gradient across the row.
  fill_gradient(c, 9, 6, {0, 0}, {3, 0}, false);
  EXPECT_EQ(c.at(0, 0), 9);
  EXPECT_EQ(c.at(3, 0), 6);
}

TEST(Raster, ThickLinesKeepTheirWidth) {
  Canvas c(30, 30, 0);
  draw_thick_polyline(c, 1, 5, {{5, 15}, {25, 15}});
  // Width 5 around row 15 covers rows 13 to 17 and nothing else.
  for (int y = 10; y < 20; ++y) EXPECT_EQ(c.at(15, y), (y >= 13 && y <= 17) ? 1 : 0) << y;
}

}  // namespace
}  // namespace datac
