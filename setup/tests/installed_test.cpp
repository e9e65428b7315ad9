// The program as built: run from another directory, it finds setup.exe and intro.pin next to
// itself.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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
  const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                       ("setup_installed_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(script) << "# leave at once\n20 tap esc\n";
  const Printed run = run_setup("--headless --frames 600 --input " + script.string());
  std::filesystem::remove(script);
  EXPECT_EQ(run.status, 0) << run.text;
  EXPECT_EQ(run.text, "Type ZANTOR to start the game.");
}

TEST(SetupInstalled, HelpNamesItsOwnFolderAsTheDosDirectory) {
  const Printed help = run_setup("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(
      help.text.find("--dir DIR           the DOS current directory (default: setup's own folder)"),
      std::string::npos)
      << help.text;
}

// A copy of the installed files in a folder of its own.
std::filesystem::path installed_copy(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(SETUP_BINARY).parent_path();
  const fs::path dir =
      fs::temp_directory_path() / ("setup_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* file : {"setup.exe", "intro.pin"}) fs::copy_file(bin / file, dir / file);
  return dir;
}

// In a folder where nothing can be saved, setup says so (not that its executable was renamed,
// which is what the DOS program would find) and exits as a host failure.
TEST(SetupInstalled, AReadOnlyFolderIsSaidAtOnce) {
  namespace fs = std::filesystem;
  const fs::path dir = installed_copy("read_only");
  for (const fs::path& p : {dir / "setup.exe", dir / "intro.pin", dir})
    fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  const Printed run = run_setup("--headless --frames 100 --dir " + dir.string());
  fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
  fs::remove_all(dir);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.text,
            "setup: " + dir.string() +
                " is read-only: config.pin cannot be saved there (--dir names another folder)\n");
}

// Several setups saving into one folder at once: config.pin is there, whole, all the time, and
// nothing is left beside it.
TEST(SetupInstalled, SetupsSavingAtOnceAlwaysLeaveOneWholeConfigPin) {
  namespace fs = std::filesystem;
  const fs::path dir = installed_copy("together");
  const std::string config(10, '\x01');
  std::ofstream(dir / "config.pin", std::ios::binary) << config;
  // Down four times to "EXIT, SAVE", then Enter; each key held a few frames, so that the menu,
  // which looks at the last byte once a frame, sees it pressed.
  std::ofstream script(dir / "save.txt");
  for (int i = 0; i < 5; ++i)
    script << 100 + 60 * i << " down " << (i < 4 ? "down" : "enter") << "\n"
           << 105 + 60 * i << " up " << (i < 4 ? "down" : "enter") << "\n";
  script.close();
  const std::string args =
      "--headless --frames 1200 --dir " + dir.string() + " --input " + (dir / "save.txt").string();
  std::atomic<bool> done = false;
  int missing = 0;
  std::thread watcher([&] {
    while (!done) {
      std::ifstream in(dir / "config.pin", std::ios::binary);
      const std::string now{std::istreambuf_iterator<char>(in), {}};
      if (now != config) ++missing;
    }
  });
  for (int round = 0; round < 5; ++round) {
    std::vector<std::future<Printed>> runs;
    for (int i = 0; i < 4; ++i)
      runs.push_back(std::async(std::launch::async, [&] { return run_setup(args); }));
    for (auto& r : runs) EXPECT_EQ(r.get().text, "Type ZANTOR to start the game.");
  }
  done = true;
  watcher.join();
  EXPECT_EQ(missing, 0);
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"config.pin", "intro.pin", "save.txt", "setup.exe"}));
  fs::remove_all(dir);
}

}  // namespace
