// zantor started as a user starts it, with the fixture table standing in for table1: the demo
// ended by a key (no score: nobody played), a one-player game whose printed score is the
// table's, config.pin's card 0, a failing and a missing table program, scores that cannot be
// printed, special files, a missing TMPDIR and one with a comma, and signals that end the game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "engine/tests/fixture/fixture_run.h"
#include "launcher/score_mailbox.h"
#include "platform/tests/hidden_files.h"
#include "resident/tests/temp_dir.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string output;  // stdout and stderr
};

class Zantor : public TempDirTest {
 protected:
  // Runs a program headless from the test's directory, with `environment` (NAME='value' ...).
  Outcome run(const fs::path& program, const std::string& args,
              const std::string& environment = "") {
    const std::string command = "cd '" + dir_.string() + "' && " + environment + " '" +
                                program.string() + "' --headless " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome out{-1, {}};
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.output.append(buffer, n);
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
  }
  Outcome zantor(const std::string& args) { return run(LAUNCHER_PROGRAMS "/zantor", args); }
  Outcome zantor_with(const std::string& environment, const std::string& args) {
    return run(LAUNCHER_PROGRAMS "/zantor", args, environment);
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::string script(const char* name) { return std::string(LAUNCHER_SCRIPTS "/") + name; }
};

TEST_F(Zantor, ADemoEndedByAKeyPrintsNoScore) {
  const Outcome run = zantor("--demo --frames 3000 --input " + script("demo_end.input") +
                             " --driver-log calls.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "Demo ended.\n");
  // The driver lived in the table's machine: music from the start-up to the shutdown.
  const std::string calls = read("calls.txt");
  EXPECT_NE(calls.find("music on\npoll x"), std::string::npos) << calls;
  EXPECT_TRUE(calls.ends_with("music on\nfinal stop\n")) << calls;
}

TEST_F(Zantor, OnePlayerGamePrintsTheScoreTheTableMade) {
  // The same game played in this process: the score the table shows at the end.
  engine::fixture::FixtureRun same;
  same.hold(200, 260, engine::scan::kSpace);
  same.tap(400, engine::scan::kEsc);
  same.tap(405, engine::scan::kY);
  ASSERT_EQ(same.run(3000), 0);
  const uint32_t score = engine::saved_score(same.g, 1);
  ASSERT_GT(score, 0u);

  const Outcome run = zantor("--frames 3000 --input " + script("one_player.input"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "PLAYER 1  " + grouped(score) + "\n");
}

TEST_F(Zantor, CardZeroInTheDosDirectoryRunsTheTableWithoutTheDriver) {
  std::ofstream(dir_ / "config.pin", std::ios::binary).write("\0\0\3\4\2\1\1\0\1\1", 10);
  const Outcome run = zantor("--dir . --frames 3000 --input " + script("one_player.input") +
                             " --driver-log calls.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Music not connected"), std::string::npos) << run.output;
  EXPECT_TRUE(
      run.output.ends_with("No scores came back: config.pin names no sound card, so the table ran "
                           "without the music driver.\n"))
      << run.output;
  EXPECT_FALSE(fs::exists(dir_ / "calls.txt"));
}

// A player's game folder: zantor, the table program and setup with its files side by side,
// started from another folder.
TEST_F(Zantor, TheCardChosenInSetupIsTheCardZantorUses) {
  const fs::path game = dir_ / "game";
  fs::create_directory(game);
  for (const char* name : {"zantor", "table1"})
    fs::copy_file(fs::path(LAUNCHER_PROGRAMS) / name, game / name);
  for (const char* name : {"setup", "setup.exe", "intro.pin"})
    fs::copy_file(fs::path(SETUP_PROGRAMS) / name, game / name);

  std::ofstream(game / "config.pin", std::ios::binary)
      .write("\0\1\3\4\2\1\1\0\1\1", 10);  // a sound card

  // NONE (PC SPEAKER), then four down to EXIT, SAVE.
  std::ofstream(dir_ / "none.input") << "4 tap enter\n";
  for (int frame = 100; frame < 116; frame += 4)
    std::ofstream(dir_ / "none.input", std::ios::app) << frame << " down down\n"
                                                      << frame + 2 << " up down\n";
  std::ofstream(dir_ / "none.input", std::ios::app) << "200 tap enter\n";
  const Outcome setup = run(game / "setup", "--frames 1000 --input none.input");
  ASSERT_EQ(setup.status, 0) << setup.output;
  EXPECT_EQ(read("game/config.pin").substr(0, 2), std::string("\0\0", 2));
  EXPECT_FALSE(fs::exists(dir_ / "config.pin"));

  const Outcome game_run =
      run(game / "zantor", "--demo --frames 3000 --input " + script("demo_end.input"));
  EXPECT_EQ(game_run.status, 0) << game_run.output;
  EXPECT_NE(game_run.output.find("Music not connected"), std::string::npos) << game_run.output;
}

TEST_F(Zantor, FailingAndMissingTablePrograms) {
  const Outcome cut = zantor("--frames 50");
  EXPECT_EQ(cut.status, 124);
  EXPECT_EQ(cut.output, "zantor: table1 stopped at frame 50\n");

  const Outcome missing = zantor("--table 3");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.output, "zantor: no table program table3 in " LAUNCHER_PROGRAMS "\n");

  const Outcome bad = zantor("--players 5");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "zantor: --players needs a number from 1 to 4, not '5' (try --help)\n");
}

// A table that fails has said why: zantor adds its exit status and no word about scores.
TEST_F(Zantor, AFailingTableGetsOnlyTheFailureLine) {
  const Outcome run = zantor("--frames 100 --screenshot /nonexistent/x.png");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output.find("No scores"), std::string::npos) << run.output;
  EXPECT_TRUE(run.output.ends_with("\nzantor: table1 failed with exit status 1\n")) << run.output;
}

// Scores that cannot reach the output (a full disk, a closed output, a broken pipe): one line
// on stderr and a failure.
TEST_F(Zantor, ScoresThatCannotBePrintedAreAFailure) {
  const struct {
    const char* output;
    const char* reason;
  } cases[] = {{">/dev/full", "No space left on device"},
               {">&-", "Bad file descriptor"},
               {"| true", "Broken pipe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string zantor = "'" LAUNCHER_PROGRAMS "/zantor' --headless --frames 3000 --input " +
                               script("one_player.input");
    const std::string command = "cd '" + dir_.string() + "' && { { " + zantor +
                                " 2>&3; echo \"status $?\" >&3; } " + c.output + "; } 3>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    EXPECT_EQ(output, "zantor: standard output could not be written: " + std::string(c.reason) +
                          "\nstatus 1\n");
  }
}

TEST_F(Zantor, SpecialFilesAndAMissingTmpdirEndWithOneLine) {
  ASSERT_EQ(::mkfifo((dir_ / "config.pin").c_str(), 0666), 0);  // no file: the driver is wanted
  const Outcome fifo = zantor("--dir . --frames 50");
  EXPECT_EQ(fifo.status, 124);
  EXPECT_EQ(fifo.output, "zantor: table1 stopped at frame 50\n");

  const Outcome missing_tmp =
      zantor_with("TMPDIR='" + (dir_ / "gone").string() + "'", "--frames 50");
  EXPECT_EQ(missing_tmp.status, 1);
  EXPECT_EQ(missing_tmp.output, "zantor: cannot make a scratch directory for the shared area\n");
}

// Another process replaces the shared area's scratch file while the table runs.
TEST_F(Zantor, AScratchFileReplacedWhileTheTableRunsEndsWithOneLine) {
  const fs::path tmp = dir_ / "tmp";
  for (const bool fifo : {false, true}) {
    fs::remove_all(tmp);
    fs::create_directory(tmp);
    std::atomic<bool> done = false;
    std::thread replacer([&] {
      while (!done) {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(tmp, ec)) {
          const fs::path area = e.path() / "area.bin";
          if (!fs::is_regular_file(area, ec)) continue;
          fs::remove(area, ec);
          if (fifo) ::mkfifo(area.c_str(), 0666);
          else fs::create_directory(area, ec);
          return;
        }
      }
    });
    const Outcome run =
        zantor_with("TMPDIR='" + tmp.string() + "'",
                    "--demo --frames 70000 --input " + script("demo_end_late.input"));
    done = true;
    replacer.join();
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(run.output.ends_with("zantor: table1 failed with exit status 1\n")) << run.output;
  }
}

TEST_F(Zantor, ATmpdirWithACommaWorks) {
  const fs::path tmp = dir_ / "x,b";
  fs::create_directory(tmp);
  const Outcome run = zantor_with(
      "TMPDIR='" + tmp.string() + "'",
      "--demo --frames 3000 --input " + script("demo_end.input") + " --driver-log 'calls,1.txt'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "Demo ended.\n");
  EXPECT_TRUE(read("calls,1.txt").ends_with("final stop\n"));
  EXPECT_TRUE(fs::is_empty(tmp));
}

// The process whose parent is `parent` and whose name is `name`, or 0.
pid_t child_named(pid_t parent, const std::string& name) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc", ec)) {
    std::ifstream stat(e.path() / "stat");
    std::string pid, comm, state;
    pid_t ppid = 0;
    if (stat >> pid >> comm >> state >> ppid && ppid == parent && comm == "(" + name + ")")
      return pid_t(std::stoi(pid));
  }
  return 0;
}

bool alive(pid_t pid) { return ::kill(pid, 0) == 0; }

// Waits for `done`, checking every 10 ms, at most `seconds` (a guard against a hang, not a
// measure).
template <typename Done>
bool wait_for(Done done, int seconds = 60) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A signal to zantor alone, or to its whole process group (as a terminal sends it): the table
// program ends with it, the scratch folder and the WAV file's temporary go, zantor exits with
// 128 + the signal.
TEST_F(Zantor, ASignalEndsTheTableAndLeavesNothingBehind) {
  const fs::path tmp = dir_ / "tmp";
  const struct {
    int signal;
    bool group;
  } cases[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGINT, false},
               {SIGTERM, true},  {SIGHUP, true},  {SIGINT, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.group ? " to the group" : " to zantor"));
    fs::create_directories(tmp);
    const pid_t zantor = ::fork();
    if (zantor == 0) {
      ::setpgid(0, 0);
      ::setenv("TMPDIR", tmp.c_str(), 1);
      if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr))
        ::execl(LAUNCHER_PROGRAMS "/zantor", "zantor", "--headless", "--demo", "--dir",
                dir_.c_str(), "--wav", (dir_ / "z.wav").c_str(), nullptr);
      ::_exit(127);
    }
    ASSERT_GT(zantor, 0);
    pid_t table = 0;
    // Started, and writing its WAV file.
    const bool started = wait_for([&] {
      return (table = child_named(zantor, "table1")) != 0 && pc::test::hidden_files(dir_) > 0;
    });
    if (started) ::kill(c.group ? -zantor : zantor, c.signal);
    int status = 0;
    const bool ended = wait_for([&] { return ::waitpid(zantor, &status, WNOHANG) == zantor; });
    if (!ended) ::kill(zantor, SIGKILL);
    const bool orphan = table && alive(table);
    if (orphan) ::kill(table, SIGKILL);
    ASSERT_TRUE(started);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(orphan);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.signal) << status;
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_EQ(pc::test::hidden_files(dir_), 0);
    fs::remove_all(tmp);
  }
}

}  // namespace
}  // namespace launcher
