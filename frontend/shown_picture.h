// What the window shows, so that a frame that would look the same is not drawn again: the
// programs redraw at 60 or 70 Hz, but most frames between two moves of the ball repeat the
// last one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pc {
struct Frame;
}

namespace frontend {

class ShownPicture {
 public:
  // True when `frame` looks different from the last frame given (or nothing is known of what
  // the window shows); remembers it as what the window shows.
  bool update(const pc::Frame& frame);
  // What the window shows is lost (uncovered, resized, its textures dropped): the next frame
  // counts as a change.
  void forget() { known_ = false; }

 private:
  bool known_ = false;
  bool text_mode_ = false;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::array<uint8_t, 768> dac_{};
  uint8_t overscan_ = 0;
};

}  // namespace frontend
