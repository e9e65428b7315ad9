// Stands in for the window frontend in a build without frontend/.
#include "platform/window.h"

namespace pc {

std::unique_ptr<Backend> make_window_backend(Machine&, const WindowOptions&, std::string* error) {
  *error = "this build has no window frontend (use --headless)";
  return nullptr;
}

}  // namespace pc
