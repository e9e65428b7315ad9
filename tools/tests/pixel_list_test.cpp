/*
 * Checks the pixel-list helpers against the flipper shape tables and a few hand-worked cases. The
 * shape tables store each point as a 16-bit offset into the lower half of the picture, which
 * lower_point turns back into a Point. connected_edge builds a path of a requested length,
 * written_place moves a point by a byte shift within the picture, and half_offset turns a point
 * into an offset counted from the first row of its half.
 */
#include "datac/pixel_list.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "flipper_shape_data.h"

namespace datac {
namespace {

// Splits an offset into column offset % 320 and row offset / 320 + 200, so offset 325 becomes (5,
// 201), the inverse of half_offset for the lower half.
Point lower_point(uint16_t offset) { return {offset % 320, offset / 320 + 200}; }

struct FlipperCase {
  Point tip_top, tip_bottom;
  int count;
};

// The left flipper's tips and point counts per position 0 (up) to 9 (rest).
const FlipperCase kLeft[10] = {
    {{131, 359}, {131, 365}, 65}, {{133, 362}, {133, 367}, 63}, {{133, 365}, {133, 371}, 61},
    {{134, 367}, {134, 373}, 58}, {{135, 372}, {135, 378}, 61}, {{135, 375}, {135, 381}, 64},
    {{134, 378}, {134, 384}, 66}, {{134, 382}, {134, 388}, 71}, {{135, 386}, {133, 391}, 72},
    {{132, 388}, {131, 394}, 74},
};

TEST(FlipperShapes, LeftListsRunFromThePivotToTheTipsEndAsConnectedEdges) {
  for (int p = 0; p < 10; ++p) {
    const uint16_t* list = flipper_shapes::left_flipper_shapes[p];
    // Element 0 of each list holds its point count; the points follow at indexes 1 to count.
    ASSERT_EQ(list[0], kLeft[p].count) << "position " << p;
    std::vector<Point> pts;
    for (int i = 1; i <= list[0]; ++i) pts.push_back(lower_point(list[i]));
    // Every left position starts at the same pivot point, whatever its count.
    EXPECT_EQ(pts.front(), (Point{85, 368})) << "position " << p;
    EXPECT_EQ(pts.back(), kLeft[p].tip_bottom) << "position " << p;
    // The top tip only has to appear somewhere in the list, while the bottom tip must be the last
    // point.
    EXPECT_NE(std::find(pts.begin(), pts.end(), kLeft[p].tip_top), pts.end()) << "position " << p;
    // Consecutive points differ by at most one in x and in y, so each list is one eight-connected
    // run.
    for (size_t i = 1; i < pts.size(); ++i)
      EXPECT_LE(std::max(std::abs(pts[i].x - pts[i - 1].x), std::abs(pts[i].y - pts[i - 1].y)), 1)
          << "position " << p << " point " << i;
  }
}

TEST(FlipperShapes, RightListsMirrorTheLeftPointForPoint) {
  for (int p = 0; p < 10; ++p) {
    const uint16_t* left = flipper_shapes::left_flipper_shapes[p];
    const uint16_t* right = flipper_shapes::right_flipper_shapes[p];
    ASSERT_EQ(right[0], left[0]);
    // The right pivot (210, 368) is the mirror of the left pivot (85, 368) under x -> 295 - x.
    EXPECT_EQ(lower_point(right[1]), (Point{210, 368}));
    for (int i = 1; i <= left[0]; ++i) {
      // Every right point keeps its left partner's row and mirrors its column as 295 - x.
      Point l = lower_point(left[i]), r = lower_point(right[i]);
      // Position 2 ends one column further right than the plain mirror image.
      Point expected = (p == 2 && i == left[0]) ? Point{163, 371} : Point{295 - l.x, l.y};
      EXPECT_EQ(r, expected) << "position " << p << " point " << i;
    }
  }
}

TEST(ConnectedEdge, MeetsAnyCountBetweenTheDiagonalAndTheStepwiseEdge) {
  const std::vector<Point> way = {{0, 0}, {10, 4}, {10, 8}};  // 11 + 4 points, 4 diagonal steps
  // Count 0 asks for the stepwise edge: the first leg takes 10 + 4 + 1 = 15 points with only
  // straight steps, and the second leg adds 4, giving 19; the all-diagonal path gives 11 + 4 = 15.
  EXPECT_EQ(connected_edge(way, 0).size(), 19u);
  // Any count from the diagonal minimum of 15 upward is met exactly and still ends at the last
  // waypoint, even 25, which is past the stepwise 19.
  for (int count : {15, 17, 19, 25}) {
    std::vector<Point> e = connected_edge(way, count);
    EXPECT_EQ(int(e.size()), count);
    EXPECT_EQ(e.back(), (Point{10, 8}));
  }
  // 14 is one point short of the shortest connected path, so the call throws.
  EXPECT_THROW(connected_edge(way, 14), std::invalid_argument);
}

// A list written 318 bytes on: one row down, two columns left; nothing past the picture.
TEST(PixelListOffsets, WrittenPlacesLieTheShiftFurtherOn) {
  EXPECT_EQ(written_place({250, 209}, 318), (Point{248, 210}));
  EXPECT_EQ(written_place({250, 209}, 0), (Point{250, 209}));
  // A shift of -3 * 320 moves the point three rows up without changing its column.
  EXPECT_EQ(written_place({0, 201}, -3 * 320), (Point{0, 198}));
  // The last pixel shifted by one byte lands past the end of the picture, so the call throws.
  EXPECT_THROW(written_place({319, 399}, 1), std::invalid_argument);
  // Shifting the first pixel back by one byte lands before the picture's start and throws too.
  EXPECT_THROW(written_place({0, 0}, -1), std::invalid_argument);
}

TEST(PixelListOffsets, CountFromTheFirstRowOfTheirHalf) {
  // (201 - 200) * 320 + 5 = 325, since the lower half counts its rows from row 200.
  EXPECT_EQ(half_offset({5, 201}, Half::kLower), 325);
  EXPECT_EQ(half_offset({5, 199}, Half::kUpper), 199 * 320 + 5);
  EXPECT_THROW(half_offset({5, 199}, Half::kLower), std::invalid_argument);
  EXPECT_THROW(half_offset({5, 200}, Half::kUpper), std::invalid_argument);
  // Row 300 of the whole picture gives 300 * 320 = 96000, more than a 16-bit offset can hold.
  EXPECT_THROW(half_offset({0, 300}, Half::kWhole), std::invalid_argument);  // past 16 bits
}

}  // namespace
}  // namespace datac
