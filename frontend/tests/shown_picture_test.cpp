/*
 * Checks that ShownPicture reports a change only when the picture itself would look different,
 * that a text screen never changes by its pixels, and that forget() forces a redraw.
 */
#include "frontend/shown_picture.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/frame.h"

namespace frontend {
namespace {

// A 320 x 240 frame filled with index 7, whose DAC entry is full red, so each case can alter
// exactly one field of it.
pc::Frame picture() {
  pc::Frame f;
  f.width = 320;
  f.height = 240;
  f.pixels.assign(320 * 240, 7);
  f.dac[3 * 7] = 63;
  return f;
}

TEST(ShownPicture, OnlyWhatTheMonitorWouldShowDifferentlyIsAChange) {
  struct Case {
    const char* what;
    std::function<void(pc::Frame&)> edit;
    bool change;
  } const cases[] = {
      {"the same frame again", [](pc::Frame& f) { f.number += 1; }, false},
      {"one pixel", [](pc::Frame& f) { f.pixels[320 * 239 + 319] = 8; }, true},
      {"one DAC level", [](pc::Frame& f) { f.dac[767] = 1; }, true},
      {"the border colour", [](pc::Frame& f) { f.overscan = 1; }, true},
      {"200 lines",
       [](pc::Frame& f) {
         // Height and pixel buffer shrink together so the frame stays self-consistent.
         f.height = 200;
         f.pixels.resize(320 * 200);
       },
       true},
      {"text mode", [](pc::Frame& f) { f.text_mode = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh ShownPicture for each case, so each starts with nothing known.
    ShownPicture shown;
    pc::Frame frame = picture();
    EXPECT_TRUE(shown.update(frame));  // nothing shown yet
    c.edit(frame);
    EXPECT_EQ(shown.update(frame), c.change);
    EXPECT_FALSE(shown.update(frame));  // and then it is what the window shows
  }
}

TEST(ShownPicture, ATextScreenIsBlankWhateverItsPixelsAndAForgottenWindowIsDrawnAgain) {
  ShownPicture shown;
  pc::Frame text;
  text.text_mode = true;
  EXPECT_TRUE(shown.update(text));
  text.pixels.assign(10, 1);
  text.dac[0] = 5;
  // Pixels and DAC have changed but the mode is still text, so nothing needs drawing.
  EXPECT_FALSE(shown.update(text));
  shown.forget();
  EXPECT_TRUE(shown.update(text));
}

}  // namespace
}  // namespace frontend
