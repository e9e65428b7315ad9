// The window frontend, as the runtime sees it. Implemented in frontend/: a module with SDL in
// it, loaded only when a window opens.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace pc {

class Machine;

struct WindowOptions {
  int scale = 0;  // integer pre-scale; 0 = fit the desktop
  bool fullscreen = false;
};

// An SDL window that shows the frames (drawing again only what looks different), plays the
// machine's mixer, feeds the keyboard and the game port, and paces virtual time to the wall
// clock. Returns nullptr with `*error` set (one line) when there is no display, or the window
// module or SDL cannot be loaded.
std::unique_ptr<Backend> make_window_backend(Machine& machine, const WindowOptions& options,
                                             std::string* error);

}  // namespace pc
