/*
 * Checks how setup ends when start-up fails. The failures are: setup.exe missing, renamed or
 * read-only; a DOS memory call failing; and intro.pin missing, unreadable, too large, too short or
 * cut off. Each case gets a fresh SetupRun, changes it through its prepare step, and runs for at
 * most 50 frames. The program must then exit with code 0 and print exactly the expected message,
 * in text mode, with interrupt vector 9 as it was before. A second test checks that a 3 MiB
 * setup.exe still lets the program start and reach its closing message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "setup/intro_layout.h"
#include "setup/tests/setup_run.h"

namespace {

using setup::test::RunResult;
using setup::test::SetupRun;

// BIOS video mode 3 is the 80 by 25 colour text mode.
constexpr uint8_t kTextMode = 0x03;

// Sets carry with error code 8 in AX and returns true, so the run's hook keeps the call from DOS;
// any other AH returns false and the call goes on to DOS.
bool fail_dos_function(pc::Regs& r, uint8_t function) {
  if (r.ah() != function) return false;
  r.cf = true;
  r.ax = 8;  // not enough memory / any error
  return true;
}

TEST(SetupStartUp, EachFailureEndsWithItsMessageInTextModeAndExitCode0) {
  using Prepare = std::function<void(SetupRun&)>;
  struct Case {
    const char* what;
    Prepare prepare;
    const char* message;  // nullptr: nothing printed
  };
  // Missing, renamed and read-only executables all expect this same message.
  const char* kRenamed = "Hey! You changed the name of the executable!";
  const Case cases[] = {
      {"setup.exe missing", [](SetupRun& r) { std::filesystem::remove(r.dir() / "setup.exe"); },
       kRenamed},
      {"setup.exe renamed",
       [](SetupRun& r) { std::filesystem::rename(r.dir() / "setup.exe", r.dir() / "install.exe"); },
       kRenamed},
      {"setup.exe read-only",
       [](SetupRun& r) {
         // Leaves read permission only, removing the write permission the file had.
         std::filesystem::permissions(
             r.dir() / "setup.exe",
             std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
       },
       kRenamed},
      {"memory block not shrunk",
       [](SetupRun& r) { r.on_dos([](pc::Regs& x) { return fail_dos_function(x, 0x4A); }); },
       "Error releasing executable data."},
      {"buffer not allocated",
       [](SetupRun& r) { r.on_dos([](pc::Regs& x) { return fail_dos_function(x, 0x48); }); },
       nullptr},
      {"intro.pin missing", [](SetupRun& r) { std::filesystem::remove(r.dir() / "intro.pin"); },
       "Error loading data file > File Not Found"},
      {"intro.pin unreadable",
       [](SetupRun& r) { r.on_dos([](pc::Regs& x) { return fail_dos_function(x, 0x3F); }); },
       "Error loading data file > Read error"},
      {"intro.pin larger than the buffer",
       [](SetupRun& r) {
         std::vector<uint8_t> big = *r.read_file("intro.pin");
         // One byte past the buffer size is the smallest file that must be refused.
         big.resize(setup::kIntroBufferSize + 1);
         r.write_file("intro.pin", big);
       },
       "Error loading data file > Data file too large"},
      {"intro.pin too short",
       [](SetupRun& r) { r.write_file("intro.pin", std::vector<uint8_t>(100, 0)); },
       "Error loading data file > Data file too short"},
      {"intro.pin resource beyond its end",
       [](SetupRun& r) {
         std::vector<uint8_t> f = *r.read_file("intro.pin");
         f.resize(f.size() - 6000);  // the last erase list is cut off
         r.write_file("intro.pin", f);
       },
       "Error loading data file > Data file resource outside the file"},
  };
  for (const Case& c : cases) {
    SetupRun run("startup");
    c.prepare(run);
    const pc::FarPtr keyboard = run.machine().vector(9);
    // A limit of 50 frames means a case that does not end on its own reports 124 and fails the
    // exit-code check.
    const RunResult result = run.run(50);
    EXPECT_EQ(result.exit_code, 0) << c.what;
    // A null message expects nothing printed at all.
    EXPECT_EQ(result.console(), c.message ? c.message : "") << c.what;
    // Every message must appear after the video mode has gone back to text mode.
    for (const auto& printed : result.printed) EXPECT_EQ(printed.video_mode, kTextMode) << c.what;
    // Vector 9 is the keyboard hardware interrupt, so the program must give the handler back on
    // each failure path.
    EXPECT_EQ(run.machine().vector(9), keyboard) << c.what;
  }
}

TEST(SetupStartUp, TheProgramsOwnExecutableIsFoundWhateverItsSize) {
  // As built, setup.exe is the host executable, far larger than a DOS program: the memory
  // shrink is clamped and the buffer is still allocated.
  SetupRun run("big_exe");
  // 3 << 20 is 3,145,728 bytes.
  run.write_file("setup.exe", std::vector<uint8_t>(3 << 20, 0));
  // Esc is pressed at frame 4, and the run has the default limit of 2000 frames to reach the exit.
  run.choose(setup::test::scan::kEsc);
  const RunResult result = run.run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.console(), "Type ZANTOR to start the game.");
  ASSERT_EQ(result.printed.size(), 1u);
  EXPECT_EQ(result.printed[0].video_mode, kTextMode);
}

}  // namespace
