/*
 * Keeps a copy of the last frame that changed the window and reports whether a new frame differs
 * from it; forget() makes the next report a change.
 */
#include "frontend/shown_picture.h"

#include <algorithm>

#include "platform/frame.h"

namespace frontend {

bool ShownPicture::update(const pc::Frame& frame) {
  // A text screen is blank whatever its memory holds.
  const bool same = known_ && frame.text_mode == text_mode_ &&
                    (frame.text_mode || (frame.width == width_ && frame.height == height_ &&
                                         frame.overscan == overscan_ && frame.dac == dac_ &&
                                         std::ranges::equal(frame.pixels, pixels_)));
  // An equal frame leaves the copy untouched; any other frame, including the first after forget(),
  // overwrites every remembered field.
  if (same) return false;
  known_ = true;
  text_mode_ = frame.text_mode;
  width_ = frame.width;
  height_ = frame.height;
  pixels_.assign(frame.pixels.begin(), frame.pixels.end());
  dac_ = frame.dac;
  overscan_ = frame.overscan;
  return true;
}

}  // namespace frontend
