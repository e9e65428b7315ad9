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

struct Printed {
  int status = -1;
  std::string text;
};

Printed run_setup(const std::string& args) {
  Printed out;
  FILE* pipe = ::popen((std::string(SETUP_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) out.status = WEXITSTATUS(status);
  return out;
}

TEST(SetupInstalled, RunsAsBuiltFromAnyDirectory) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("setup_installed_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(script) << "# leave at once\n20 tap esc\n";
  const Printed run = run_setup("--headless --frames 600 --input " + script.string());
  std::filesystem::remove(script);
  EXPECT_EQ(run.status, 0) << run.text;
  EXPECT_EQ(run.text, "Type ZANTOR to start the game.");
}

TEST(SetupInstalled, HelpNamesItsOwnFolderAsTheDosDirectory) {
  const Printed help = run_setup("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.text.find("--dir DIR           the DOS current directory (default: setup's own folder)"),
            std::string::npos)
      << help.text;
}

}  // namespace
