/*
 * Checks that load_window_module returns nullptr with a single-line error starting "cannot open a
 * window: " when no candidate can be loaded.
 */
#include "frontend/window_loader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace frontend {
namespace {

TEST(WindowLoader, AMissingOrBrokenModuleIsOneLineNotACrash) {
  const std::filesystem::path dir = testing::TempDir();
  const std::filesystem::path not_a_library = dir / "window_loader_test_text.so";
  // A text file given a .so name, so the loader finds a file that exists but is not a library.
  std::ofstream(not_a_library) << "not a shared object\n";
  struct Case {
    std::vector<std::filesystem::path> candidates;
    const char* says;
  } const cases[] = {
      {{dir / "no_such_module.so"}, "is missing beside the program"},
      {{dir / "no_such_module.so", not_a_library}, "window_loader_test_text.so"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(load_window_module(c.candidates, &error), nullptr);
    EXPECT_EQ(error.rfind("cannot open a window: ", 0), 0u) << error;
    // With only a missing file the error says it is missing; when a broken file is also tried, the
    // error names that file.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  std::filesystem::remove(not_a_library);
}

}  // namespace
}  // namespace frontend
