/*
 * Checks the flipper palette trick. flipper_palette_lists gives, for each of 8 frames, 10 pairs of
 * index and level: indexes shown in that frame get the first level and hidden ones get the second.
 * paint_flipper_art paints each pixel of the flipper poses in the palette index chosen by the run
 * of frames that covers it.
 */
#include "datac/palette_flipper.h"

#include <gtest/gtest.h>

namespace datac {
namespace {

struct FrameRow {
  std::vector<int> shown, hidden;
};

// table1's left flipper lists, in their stored order.
const FrameRow kLeftFrames[4] = {
    {{211, 212, 213, 214}, {215, 216, 217, 218, 219, 220}},
    {{212, 213, 214, 215, 216, 217}, {211, 218, 219, 220}},
    {{213, 214, 216, 217, 218, 219}, {211, 212, 215, 220}},
    {{220, 219, 217, 214}, {218, 216, 215, 213, 212, 211}},
};

TEST(PaletteFlipper, ListsShowEachFramesIndexesAtTheShownLevel) {
  std::vector<uint8_t> lists = flipper_palette_lists(23, 8);
  ASSERT_EQ(lists.size(), 8u * 20);
  for (int frame = 0; frame < 8; ++frame) {
    const FrameRow& row = kLeftFrames[frame % 4];
    // Frames 4 to 7 repeat the left flipper's lists with every index 10 higher, using 221 to 230.
    const int add = frame < 4 ? 0 : 10;
    std::vector<uint8_t> expected;
    for (int i : row.shown) expected.insert(expected.end(), {uint8_t(i + add), 23});
    for (int i : row.hidden) expected.insert(expected.end(), {uint8_t(i + add), 8});
    EXPECT_EQ(std::vector<uint8_t>(lists.begin() + 20 * frame, lists.begin() + 20 * (frame + 1)),
              expected)
        << "frame " << frame;
  }
}

TEST(PaletteFlipper, ArtPaintsEachPixelInTheIndexOfItsRunOfFrames) {
  // Four one-row poses: pose f covers columns f .. f + 2; pose 1 also covers column 9.
  std::vector<Canvas> poses(4, Canvas(10, 1));
  for (int f = 0; f < 4; ++f)
    for (int x = f; x <= f + 2; ++x) poses[f].paint(x, 0, 1);
  poses[1].paint(9, 0, 1);
  // Column 9 is painted in poses 1 and 3 but not in pose 2.
  poses[3].paint(9, 0, 1);  // frames 1 and 3 but not 2: painted as the run 1..3
  Canvas picture(12, 2, 0);
  std::vector<PlacedImage> placed;
  for (const Canvas& c : poses) placed.push_back({1, 1, &c});
  paint_flipper_art(picture, kRightFlipperBase, placed);
  // Placed at (1, 1), canvas column c lands on picture column c + 1. Canvas column 3, painted in
  // poses 1 to 3, gets 227, the same index that column 9 gets at picture column 10, where the gap
  // at pose 2 is filled in as the run 1..3.
  const int expected[12] = {0, 221, 222, 223, 227, 229, 230, 0, 0, 0, 227, 0};
  for (int x = 0; x < 12; ++x) EXPECT_EQ(picture.at(x, 1), expected[x]) << "column " << x;
  // Row 0 lies above the placed poses and stays untouched.
  EXPECT_EQ(picture.at(3, 0), 0);
}

}  // namespace
}  // namespace datac
