// The program as built: run from another directory, it finds setup.exe and intro.pin next to
// itself.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(SetupInstalled, RunsAsBuiltFromAnyDirectory) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("setup_installed_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(script) << "# leave at once\n20 tap esc\n";
  const std::string command =
      std::string(SETUP_BINARY) + " --headless --frames 600 --input " + script.string() + " 2>&1";
  FILE* out = ::popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string printed;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) printed.append(buffer, n);
  const int status = ::pclose(out);
  std::filesystem::remove(script);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << printed;
  EXPECT_EQ(printed, "Type ZANTOR to start the game.");
}

}  // namespace
