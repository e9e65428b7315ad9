/*
 * Runs save_screenshot_and_exit with a per-process temporary folder as the DOS current directory.
 * It then decodes screen.pcx itself and checks the pixels, the palette, the driver calls, the
 * restored keyboard vector and the exit code. The fixture places the 64000-byte picture buffer at
 * segment 0x4000 and gives the palette the values i × 7. It also shows page B with its view
 * starting at row 37 and sets the saved vectors to the current ones. Failure cases check the
 * stderr message, the exit code 1, and that no partial picture replaces an old one.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/screenshot.h"
#include "engine/tests/effects_fixture.h"
#include "platform/dos.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kViewRow = 37;
constexpr uint16_t kBufferSegment = 0x4000;

// The picture as a PCX reader sees it: 320 x 200 pixels and the 256-colour palette.
struct Decoded {
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> palette;
};

// Skips the 128-byte header and expands runs until 64000 pixels are decoded. A byte of 0xC0 or
// above gives a count in its low six bits and is followed by the value.
Decoded decode(const std::vector<uint8_t>& file) {
  Decoded d;
  std::size_t i = 128;
  while (d.pixels.size() < 320 * 200 && i < file.size()) {
    const uint8_t b = file[i++];
    const int run = b >= 0xC0 ? b & 0x3F : 1;
    const uint8_t value = b >= 0xC0 ? file[i++] : b;
    d.pixels.insert(d.pixels.end(), size_t(run), value);
  }
  // The palette is taken only when a 0x0C marker follows the pixel data; otherwise it stays empty
  // and the size checks fail.
  if (i < file.size() && file[i] == 0x0C) d.palette.assign(file.begin() + long(i) + 1, file.end());
  return d;
}

class ScreenshotTest : public test::EffectsTest {
 protected:
  ScreenshotTest() {
    // The process id keeps parallel test processes out of each other's folders.
    dir = fs::temp_directory_path() / ("effects_screenshot_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    m.dos().set_directory(dir);
    // The second segment is 4000 paragraphs, 64000 bytes, after the first.
    g.picture_segments = {kBufferSegment, uint16_t(kBufferSegment + 4000)};
    g.saved_video_mode = 3;
    g.old_int8 = m.vector(8);
    g.old_int9 = m.vector(9);
    for (int i = 0; i < 768; ++i) g.palette[i] = uint8_t(i * 7);
    // The picture's view rows come from page B starting at row kViewRow, so picture row y is page
    // row y + 37.
    draw_page(gfx::kPageB, kViewRow);
  }
  ~ScreenshotTest() override { fs::remove_all(dir); }

  // Sets pixel (x, y) of page B (y >= 0) or of the panel (absolute rows, y < 0 as -1 - row).
  void set_pixel(uint16_t base, int x, int y, uint8_t colour) {
    // In the planar layout, pixel x lies in plane x % 4 at byte base + y × 80 + x / 4.
    vga.plane(x % 4)[uint16_t(base + y * 80 + x / 4)] = colour;
  }
  void fill_view(uint8_t (*colour)(int x, int y)) {
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 320; ++x) set_pixel(gfx::kPageB, x, y, colour(x, y));
  }
  void fill_panel() {
    // The panel is drawn at offset 0, 19 rows, which with the 181 view rows makes 200.
    for (int y = 0; y < 19; ++y)
      for (int x = 0; x < 320; ++x) set_pixel(0, x, y, uint8_t(0x23 + (x / 40) + y));
  }

  int run() {
    try {
      save_screenshot_and_exit(e);
    } catch (const pc::ProgramExit& exit) {
      return exit.code;
    }
    return -1;
  }

  std::vector<uint8_t> file() {
    std::ifstream in(dir / "screen.pcx", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
};

TEST_F(ScreenshotTest, FileShowsTheViewAboveThePanel) {
  fill_view([](int x, int y) { return uint8_t((x / 3 + y * 5) % 256); });
  fill_panel();
  connect_driver();
  g.sound_fx_on = 1;
  g.fx_handles = {0xFF, 9};
  ASSERT_EQ(run(), 0);
  // Only handle 9 is stopped, because 0xFF gives no call, followed by one more driver call before
  // exit.
  EXPECT_EQ(driver_calls, (std::vector<test::DriverCall>{{3, 2, 9}, {2, 4, 0}}));
  EXPECT_EQ(m.vector(9), g.old_int9);

  const std::vector<uint8_t> bytes = file();
  // The file must be longer than the header plus the 0x0C marker and the 768 palette bytes.
  ASSERT_GT(bytes.size(), 128u + 769u);
  const Decoded d = decode(bytes);
  ASSERT_EQ(d.pixels.size(), 64000u);
  for (int y = 0; y < 181; ++y)
    for (int x = 0; x < 320; ++x)
      ASSERT_EQ(d.pixels[y * 320 + x], uint8_t((x / 3 + (y + kViewRow) * 5) % 256))
          << x << "," << y;
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 320; ++x)
      ASSERT_EQ(d.pixels[(181 + y) * 320 + x], uint8_t(0x23 + x / 40 + y)) << x << "," << y;
  ASSERT_EQ(d.palette.size(), 768u);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(d.palette[i], uint8_t(i * 7));

  // ImageMagick's identify checks that an outside reader sees a 320 by 200 PCX.
  const std::string command = "identify -format '%m %w %h' " + (dir / "screen.pcx").string();
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 128> out{};
  const std::size_t n = std::fread(out.data(), 1, out.size() - 1, pipe);
  ::pclose(pipe);
  EXPECT_EQ(std::string(out.data(), n), "PCX 320 200");
}

// Single pixels of 0xC0 and above need 115,840 bytes, more than the 64,000-byte buffer: the file
// is written in pieces and the memory after the buffer is not touched.
TEST_F(ScreenshotTest, BusiestViewIsWrittenWholeWithoutLeavingTheBuffer) {
  fill_view([](int x, int) { return uint8_t(0xC0 + x % 2); });
  // These are the 16 bytes right after the buffer, at linear address segment × 16 + 64000. They
  // are filled with 0x5A so any overrun would show.
  uint8_t* after = m.ram((uint32_t(kBufferSegment) << 4) + 64000, 16);
  ASSERT_NE(after, nullptr);
  std::fill_n(after, 16, 0x5A);
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(std::count(after, after + 16, 0x5A), 16);
  const std::vector<uint8_t> bytes = file();
  const Decoded d = decode(bytes);
  ASSERT_EQ(d.pixels.size(), 64000u);
  EXPECT_EQ(d.pixels[0], 0xC0);
  EXPECT_EQ(d.pixels[180 * 320 + 319], 0xC1);
  // The first pixel, 0xC0, is escaped as 0xC1 followed by 0xC0.
  EXPECT_EQ(bytes[128], 0xC1);
  EXPECT_EQ(bytes[129], 0xC0);
  EXPECT_EQ(d.palette.size(), 768u);
}

// Wherever screen.pcx cannot be made the failure is said and the program ends with code 1.
TEST_F(ScreenshotTest, AFileThatCannotBeCreatedIsReportedAndEndsTheProgramWithCode1) {
  const struct {
    const char* what;
    void (*make)(const fs::path& dir);
  } cases[] = {
      {"missing folder", nullptr},
      {"read-only folder",
       [](const fs::path& d) {
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
       }},
      {"read-only file",
       [](const fs::path& d) {
         std::ofstream(d / "screen.pcx") << "old";
         fs::permissions(d / "screen.pcx", fs::perms::owner_read);
       }},
      {"link", [](const fs::path& d) { fs::create_symlink("/dev/null", d / "screen.pcx"); }},
      {"folder", [](const fs::path& d) { fs::create_directory(d / "screen.pcx"); }},
      {"FIFO", [](const fs::path& d) { ::mkfifo((d / "screen.pcx").c_str(), 0666); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir / "case";
    // The missing-folder case has no maker, so its folder is never created.
    if (c.make) {
      fs::create_directory(folder);
      c.make(folder);
    }
    m.dos().set_directory(folder);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "screen.pcx could not be written\n");
    // A leftover of at most 3 bytes (the "old" text) passes; anything larger means picture data
    // got written.
    EXPECT_FALSE(fs::is_regular_file(folder / "screen.pcx") &&
                 fs::file_size(folder / "screen.pcx") > 3);
    EXPECT_EQ(m.vector(9), g.old_int9);
    std::error_code ec;
    // Owner rights are restored so remove_all can delete the read-only cases. ec absorbs the error
    // when the folder does not exist.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder);
  }
}

// Under a file-size limit (in a child process) the old picture stays whole, the failure is said,
// ends the program with code 1 and is counted as unsaved; a screen.pcx that is a hard link to a
// file elsewhere is replaced, not written through.
TEST_F(ScreenshotTest, AFailedSaveKeepsTheOldPictureAndALinkedFileIsNotWrittenThrough) {
  const std::string old_picture = "an older picture";
  std::ofstream(dir / "screen.pcx") << old_picture;
  // The child alone gets the size limit. Ignoring SIGXFSZ makes a write past 256 bytes fail with
  // an error instead of killing the process.
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{256, 256};  // less than the picture
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int code = run();
    ::_exit(code == 1 && m.dos().files().unsaved().size() == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::vector<uint8_t> kept = file();
  EXPECT_TRUE(std::string(kept.begin(), kept.end()) == old_picture) << kept.size() << " bytes";
  // Only screen.pcx is left in the folder, so no partial or temporary file remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  const fs::path outside = dir.string() + "_outside.pcx";
  fs::remove(dir / "screen.pcx");
  std::ofstream(outside) << old_picture;
  // screen.pcx now shares its data with the outside file. The outside file keeping the old text
  // shows that the save replaced the link instead of writing through it.
  fs::create_hard_link(outside, dir / "screen.pcx");
  ASSERT_EQ(run(), 0);
  EXPECT_GT(file().size(), 128u + 769u);
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old_picture);
  fs::remove(outside);
}

}  // namespace
}  // namespace engine
