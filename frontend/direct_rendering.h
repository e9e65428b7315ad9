// Whether the window's display can run OpenGL on a GPU at all.
#pragma once

#include <SDL_video.h>

namespace frontend {

// False for an X server that offers no direct rendering (neither DRI2, DRI3 nor a vendor's
// own): there, OpenGL is drawn by the CPU, and loading such a driver just to learn its name
// would take several times the memory the whole program needs. True where it cannot tell.
bool may_have_gpu_gl(SDL_Window* window);

}  // namespace frontend
