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
      {321, 240, {0, 0, 320, 240}},  // odd spare column stays at the right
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

TEST(ViewGeometry, LayoutSmoothsOnlyWhereTheScreenIsNoWholeMultipleAndFillsTheRestWithTheBorder) {
  struct Case {
    int w, h, src_w, src_h;
    Layout expected;
  } const cases[] = {
      // The window test's 2x and the player's 3x: hard edges alone, nothing left over.
      {640, 480, 320, 240, {{0, 0, 640, 480}, 2, false, {}}},
      {960, 720, 320, 240, {{0, 0, 960, 720}, 3, false, {}}},
      // 200 lines on the 4:3 screen always take the smooth step.
      {960, 720, 320, 200, {{0, 0, 960, 720}, 3, true, {}}},
      // Fullscreen: pillarbox bars left and right.
      {1920,
       1080,
       320,
       240,
       {{240, 0, 1440, 1080}, 4, true, {Rect{0, 0, 240, 1080}, Rect{1680, 0, 240, 1080}}}},
      // A tall window: letterbox bars above and below.
      {800,
       800,
       320,
       240,
       {{0, 100, 800, 600}, 2, true, {Rect{0, 0, 800, 100}, Rect{0, 700, 800, 100}}}},
      // An odd spare column stays at the right.
      {321, 240, 320, 240, {{0, 0, 320, 240}, 1, false, {Rect{}, Rect{320, 0, 1, 240}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.w << "x" << c.h << " showing " << c.src_w << "x" << c.src_h);
    const Layout l = layout(c.w, c.h, c.src_w, c.src_h);
    EXPECT_EQ(l.screen, c.expected.screen);
    EXPECT_EQ(l.prescale, c.expected.prescale);
    EXPECT_EQ(l.smooth, c.expected.smooth);
    EXPECT_EQ(l.borders, c.expected.borders);
  }
}

TEST(ViewGeometry, FitScaleLeavesTheWindowInsideTheDesktop) {
  EXPECT_EQ(fit_scale(1920, 1080 - 64), 4);
  EXPECT_EQ(fit_scale(1280, 720), 3);
  EXPECT_EQ(fit_scale(2560, 1400), 5);
  EXPECT_EQ(fit_scale(300, 200), 1);
}

}  // namespace
}  // namespace frontend
