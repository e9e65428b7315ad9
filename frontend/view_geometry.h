// Where the picture goes in the window: the original monitor's 4:3 screen, as large as fits,
// centred, and how much to enlarge the frame in whole pixels before the last smooth step.
#pragma once

#include <array>

namespace frontend {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The window size for a whole-number scale: 320 x 240 square pixels per step.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// The largest 4:3 rectangle inside a window of `width` x `height`, centred (letterboxed).
Rect screen_rect(int width, int height);

// Whole-number enlargement of a `src_w` x `src_h` frame that stays within `dst` (at least 1):
// the frame is enlarged by it with hard pixel edges, and only the remaining stretch to `dst`
// is smoothed, so pixels stay sharp and a 200-line frame still fills the 4:3 screen.
int prescale(int src_w, int src_h, const Rect& dst);

// How a `src_w` x `src_h` frame fills a window of `width` x `height`.
struct Layout {
  Rect screen;          // screen_rect of the window
  int prescale = 1;     // the frame's whole-number enlargement with hard edges
  bool smooth = false;  // the enlarged frame still needs the smooth stretch to `screen`
  // The window outside `screen`, in the overscan colour; an empty one is all zero.
  std::array<Rect, 2> borders{};
};
Layout layout(int width, int height, int src_w, int src_h);

// The largest whole-number scale whose window fits in `usable_w` x `usable_h` (at least 1).
int fit_scale(int usable_w, int usable_h);

}  // namespace frontend
