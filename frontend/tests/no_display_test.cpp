#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/machine.h"
#include "platform/window.h"

namespace {

// Sets or (for nullptr) removes an environment variable.
void set_env(const char* name, const char* value) {
  if (value != nullptr) setenv(name, value, 1);
  else unsetenv(name);
}

TEST(WindowBackend, WithoutADisplayThereIsNoBackendAndOneLineSaysWhy) {
  struct Case {
    const char* display;
    const char* sdl_driver;
  } const cases[] = {
      {nullptr, nullptr},   // nothing to connect to
      {":32767", nullptr},  // a display that is not there: no quiet fallback to memory
      {nullptr, "x11"},     // the user's own choice of driver, which fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "DISPLAY=" << (c.display ? c.display : "(unset)")
                 << " SDL_VIDEODRIVER=" << (c.sdl_driver ? c.sdl_driver : "(unset)"));
    set_env("DISPLAY", c.display);
    set_env("SDL_VIDEODRIVER", c.sdl_driver);
    unsetenv("WAYLAND_DISPLAY");
    pc::Machine machine;
    std::string error;
    EXPECT_EQ(pc::make_window_backend(machine, {}, &error), nullptr);
    EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
