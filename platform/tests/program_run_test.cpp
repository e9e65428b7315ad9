// Runs the suite's program pc_probe through the runtime as a separate process.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/mixer.h"
#include "platform/tests/hidden_files.h"

namespace {

namespace fs = std::filesystem;
using pc::kSampleRate;

// The exit code of the run (-1 if it did not exit normally) with the captured stdout and stderr.
struct Result {
  int code;
  std::string out, err;
};

// Reads a whole file as bytes; a file that cannot be opened yields an empty string.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ProgramRun : public testing::Test {
 protected:
  void SetUp() override {
    // Naming the folder after the process and the test keeps tests and concurrent runs from
    // sharing files.
    dir_ =
        fs::temp_directory_path() / ("program_run_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(const std::string& name) const { return dir_ / name; }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name)) << text;
  }

  // Runs pc_probe with `args` (already quoted where needed), with no display in reach and SDL
  // kept to X11, so that a window cannot open on some headless video driver instead.
  Result run(const std::string& args) const {
    // PC_PROBE is a path string fixed at build time, placed in single quotes; stdout and stderr go
    // to files in the test folder so they can be read back.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '" PC_PROBE "' " + args + " >'" +
        file("out").string() + "' 2>'" + file("err").string() + "'";
    const int status = std::system(command.c_str());
    // The status from std::system is decoded with the waitpid macros, and -1 stands for a run
    // ended by a signal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(file("out")), slurp(file("err"))};
  }

  fs::path dir_;
};

// Reads a PNG as 8-bit RGB.
std::vector<uint8_t> read_png(const fs::path& path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // An unreadable file returns an empty vector and leaves width and height untouched; callers
  // start them at 0, so their ASSERT on the width fails.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  *width = int(image.width);
  *height = int(image.height);
  return rgb;
}

uint32_t pixel(const std::vector<uint8_t>& rgb, int width, int x, int y) {
  const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
  // Packs a pixel as 0xRRGGBB so it can be compared with the colour constants below.
  return uint32_t(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
}

// The probe's palette entries 1 to 4 at DAC level 63, as the screenshot is expected to show them.
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

TEST_F(ProgramRun, ScriptedKeysReachTheProgramInOrder) {
  // Each script line is a frame and an action. The tap of a gives make 1E and break 9E, and left
  // arrow down and up give E0 4B and E0 CB. Esc's break code never appears, because the probe
  // stops at 01.
  write("keys.txt", "5 tap a\n9 down left\n12 up left\n20 tap esc\n");
  const Result r = run("--headless --input '" + file("keys.txt").string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<std::string> scans;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("scan ")) scans.push_back(line.substr(5, 2));
  EXPECT_EQ(scans,
            (std::vector<std::string>{"1E", "9E", "E0", "4B", "E0", "CB", "01"}));  // ends at Esc
  EXPECT_TRUE(r.out.starts_with("pc_probe ready\r\n"));
  EXPECT_NE(r.out.find("bye"), std::string::npos);
  EXPECT_NE(r.out.find("scan 1E frame 5 "), std::string::npos) << "arrives at the 5th retrace";
}

TEST_F(ProgramRun, TwoRunsOfOneScriptAreIdentical) {
  write("keys.txt", "3 tap space\n4 down lshift\n30 up lshift\n31 tap z\n40 tap slash\n");
  // The words after -- go to the DOS program: the 240-row mode and the speaker tone.
  const std::string args = "--headless --frames 60 --input '" + file("keys.txt").string() +
                           "' --screenshot '" + file("a.png").string() + "' --wav '" +
                           file("a.wav").string() + "' -- 240 beep";
  const Result first = run(args);
  fs::rename(file("a.png"), file("first.png"));
  fs::rename(file("a.wav"), file("first.wav"));
  const Result second = run(args);
  // Code 124 is expected when --frames ends the run rather than the program itself.
  EXPECT_EQ(first.code, 124) << first.err;
  EXPECT_EQ(second.code, 124);
  EXPECT_EQ(first.out, second.out);
  EXPECT_GT(std::count(first.out.begin(), first.out.end(), '\n'), 8);
  // Byte-identical screenshots and WAV files from two runs of one script show the run is
  // deterministic.
  EXPECT_EQ(slurp(file("first.png")), slurp(file("a.png")));
  EXPECT_EQ(slurp(file("first.wav")), slurp(file("a.wav")));
  // About a second of a 440 Hz tone: 44.1 kHz stereo 16-bit samples, not silence.
  const std::string wav = slurp(file("a.wav"));
  // After the 44-byte header, the data divided by 4 bytes per stereo 16-bit frame at kSampleRate
  // should come to about one second for the 60 frames.
  EXPECT_NEAR(double(wav.size() - 44) / (kSampleRate * 4), 1.0, 0.02);
  // Some byte after the header is non-zero, so the tone was recorded rather than silence.
  EXPECT_NE(wav.find_first_not_of('\0', 44), std::string::npos);
}

TEST_F(ProgramRun, ScreenshotShowsTheKnownFrame) {
  struct Case {
    const char* tail;
    int height;
  };
  // An empty tail gives mode 13h with 200 rows; "-- 240" asks the probe for its split 240-row
  // mode.
  for (const Case c : {Case{"", 200}, Case{"-- 240", 240}}) {
    const Result r = run(std::string("--headless --frames 5 --screenshot '") +
                         file("s.png").string() + "' " + c.tail);
    EXPECT_EQ(r.code, 124) << r.err;
    int w = 0, h = 0;
    const std::vector<uint8_t> rgb = read_png(file("s.png"), &w, &h);
    ASSERT_EQ(w, 320) << c.tail;
    ASSERT_EQ(h, c.height);
    EXPECT_EQ(pixel(rgb, w, 0, 0), kWhite);
    EXPECT_EQ(pixel(rgb, w, 15, 15), kWhite);
    EXPECT_EQ(pixel(rgb, w, 16, 16), kRed);
    EXPECT_EQ(pixel(rgb, w, 159, 100), kRed);
    EXPECT_EQ(pixel(rgb, w, 160, 100), kGreen);
    EXPECT_EQ(pixel(rgb, w, 319, 199), kGreen);
    if (c.height == 240) {
      // Row 220 still belongs to the page, and rows 221 to 239 are the blue panel below the split.
      EXPECT_EQ(pixel(rgb, w, 300, 220), kGreen);
      EXPECT_EQ(pixel(rgb, w, 0, 221), kBlue);
      EXPECT_EQ(pixel(rgb, w, 319, 239), kBlue);
    }
  }
}

TEST_F(ProgramRun, HostErrorsEndTheRunWithOneLine) {
  write("bad.txt", "1 down space\n2 down nokey\n");
  struct Case {
    std::string args;
    int code;
    std::string message;
  };
  // Each case holds the arguments, the expected exit code and a fragment of the single stderr
  // line. Here option and argument errors give 2, and failures while reading input or writing
  // output give 1.
  const Case cases[] = {
      {"--bogus", 2, "unknown option '--bogus'"},
      {"--headless -- " + std::string(130, 'x'), 2, "at most 126"},
      {"--headless --input '" + file("bad.txt").string() + "'", 1,
       "bad.txt:2: unknown key 'nokey'"},
      {"--headless --dir '" + file("missing").string() + "'", 2, "no such directory"},
      {"--frames 1", 1, ""},  // a window without a display
      // Special files: refused as a missing file is, and no open waits for a writer.
      {"--headless --input '" + file("missing.txt").string() + "'", 1,
       "cannot read the input script"},
      {"--headless --input '" + dir_.string() + "'", 1, "cannot read the input script"},
      {"--headless --input '" + file("fifo").string() + "'", 1, "cannot read the input script"},
      {"--headless --frames 1 --screenshot '" + file("fifo").string() + "'", 1, "fifo"},
      // Onto a device or a folder: said as what it is.
      {"--headless --frames 1 --screenshot /dev/null", 1, "/dev/null: is a device, not a file"},
      {"--headless --frames 1 --wav /dev/full", 1, "/dev/full: is a device, not a file"},
      {"--headless --frames 1 --wav '" + dir_.string() + "'", 1, "is a folder, not a file"},
      {"--headless --frames 1 --screenshot '" + file("kept.png").string() + "'", 1,
       "kept.png: is read-only"},
  };
  // The fifo and the read-only kept.png are made before the loop because several cases use them.
  ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0666), 0);
  write("kept.png", "kept");
  fs::permissions(file("kept.png"), fs::perms::owner_read);
  for (const Case& c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Every error must be exactly one line, starting with the program name.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("pc_probe: ")) << r.err;
  }
}

// Under a file-size limit (set in the child's shell) neither output fits: both older files
// stay as they were, nothing is left beside them, and each failure is said.
TEST_F(ProgramRun, OutputsThatCannotBeWrittenLeaveTheOlderFiles) {
  write("a.png", "older picture");
  write("a.wav", "older sound");
  // The shell sets a tiny file-size limit, and exec replaces the shell with the probe, so the
  // probe inherits the limit and the status is its own.
  const std::string command = "ulimit -f 1; exec '" PC_PROBE
                              "' --headless --frames 30 --screenshot '" +
                              file("a.png").string() + "' --wav '" + file("a.wav").string() +
                              "' -- beep 2>'" + file("err").string() + "' >/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  const std::string err = slurp(file("err"));
  EXPECT_NE(err.find("a.png: File too large; nothing was replaced"), std::string::npos) << err;
  EXPECT_NE(err.find("a.wav: cannot write the WAV file (File too large); nothing was replaced"),
            std::string::npos)
      << err;
  EXPECT_EQ(slurp(file("a.png")), "older picture");
  EXPECT_EQ(slurp(file("a.wav")), "older sound");
  // No file whose name starts with a dot, such as a leftover temporary, may remain in the folder.
  for (const fs::directory_entry& e : fs::directory_iterator(dir_))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

// A stop signal at a random moment of a run that writes the WAV file as it plays and a DOS file
// every frame: the run ends with that signal and leaves no temporary behind.
TEST_F(ProgramRun, AStopSignalLeavesNoTemporary) {
  // A fixed seed keeps the random delays the same from run to run.
  std::mt19937 random(46);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    for (int trial = 0; trial < 3; ++trial) {
      SCOPED_TRACE(std::string(strsignal(signal)) + ", trial " + std::to_string(trial));
      const pid_t probe = ::fork();
      if (probe == 0) {
        // The child runs in the test folder so that z.wav and PROBE.DAT land there. Its output is
        // discarded, and it exits with 127 if anything before or during the exec fails.
        if (::chdir(dir_.c_str()) == 0 && std::freopen("/dev/null", "w", stdout) &&
            std::freopen("/dev/null", "w", stderr))
          ::execl(PC_PROBE, "pc_probe", "--headless", "--frames", "100000000", "--wav", "z.wav",
                  "--", "file", nullptr);
        ::_exit(127);
      }
      ASSERT_GT(probe, 0);
      const auto until =
          std::chrono::steady_clock::now() + std::chrono::seconds(60);  // against a hang
      // Waits until hidden_files reports at least two, so the signal comes while outputs are being
      // written; the wait gives up after 60 seconds.
      while (pc::test::hidden_files(dir_) < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // A further delay of 0 to 199 ms varies the moment the signal arrives.
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 200));
      ::kill(probe, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(probe, &status, 0), probe);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
      // After the child dies by the signal, no hidden file may remain.
      EXPECT_EQ(pc::test::hidden_files(dir_), 0);
      // The folder is emptied so each trial starts without the previous trial's files.
      fs::remove_all(dir_);
      fs::create_directories(dir_);
    }
  }
}

TEST_F(ProgramRun, HelpListsTheHostOptions) {
  const Result r = run("--help");
  EXPECT_EQ(r.code, 0);
  // The help text on stdout must mention a host option such as --screenshot.
  EXPECT_NE(r.out.find("--screenshot"), std::string::npos);
}

}  // namespace
