/*
 * Asks the X server for its direct-rendering extensions, which needs no OpenGL driver to be
 * loaded.
 */
#include "frontend/direct_rendering.h"

#include <SDL_syswm.h>

#include <initializer_list>

namespace frontend {

bool may_have_gpu_gl(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // No window information, or not an X window: it cannot tell.
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
#else
  (void)window;
  return true;
#endif
}

}  // namespace frontend
