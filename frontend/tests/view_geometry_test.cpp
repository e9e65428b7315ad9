#include "frontend/view_geometry.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(ViewGeometry, ScreenIsTheLargestCentredFourByThree) {
  struct Case {
    int w, h;
    Rect expected;
  } const cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {240, 0, 1440, 1080}},  // pillarbox
      {800, 800, {0, 100, 800, 600}},      // letterbox
      {1000, 750, {0, 0, 1000, 750}},
      {321, 240, {0, 0, 320, 240}},         // odd spare column stays at the right
      {0, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    EXPECT_EQ(screen_rect(c.w, c.h), c.expected);
  }
}

TEST(ViewGeometry, PrescaleIsTheWholeFactorThatStaysInside) {
  // 320 x 240 at exactly 3x is shown with no smoothing at all.
  EXPECT_EQ(prescale(320, 240, {0, 0, 960, 720}), 3);
  // 200 lines on a 480-line screen: 2x, then a smooth 1.2x stretch to 4:3.
  EXPECT_EQ(prescale(320, 200, {0, 0, 640, 480}), 2);
  EXPECT_EQ(prescale(320, 200, {0, 0, 1440, 1080}), 4);
  // Smaller than the frame, or degenerate: never below 1.
  EXPECT_EQ(prescale(320, 240, {0, 0, 200, 150}), 1);
  EXPECT_EQ(prescale(0, 0, {0, 0, 640, 480}), 1);
}

TEST(ViewGeometry, FitScaleLeavesTheWindowInsideTheDesktop) {
  EXPECT_EQ(fit_scale(1920, 1080 - 64), 4);
  EXPECT_EQ(fit_scale(1280, 720), 3);
  EXPECT_EQ(fit_scale(2560, 1400), 5);
  EXPECT_EQ(fit_scale(300, 200), 1);
}

}  // namespace
}  // namespace frontend
