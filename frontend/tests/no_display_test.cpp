#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/machine.h"
#include "platform/window.h"

namespace {

TEST(WindowBackend, WithoutADisplayThereIsNoBackendAndOneLineSaysWhy) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11,wayland", 1);
  pc::Machine machine;
  std::string error;
  EXPECT_EQ(pc::make_window_backend(machine, {}, &error), nullptr);
  EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
