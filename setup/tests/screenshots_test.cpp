// Frames of the menus written as PNG files next to the test binary, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "platform/png_writer.h"
#include "setup/tests/setup_run.h"

namespace {

using setup::test::SetupRun;
namespace scan = setup::test::scan;

// Pixels of the frame in palette entry `colour`.
int count_colour(const pc::Frame& f, uint8_t colour) {
  int n = 0;
  for (uint8_t p : f.pixels) n += p == colour;
  return n;
}

void save(const pc::Frame& frame, const std::string& name) {
  std::string error;
  EXPECT_TRUE(pc::write_png(name, frame, &error)) << error;
}

TEST(SetupScreens, MainMenuSubMenuAndExplosion) {
  struct Shot {
    const char* file;
    uint64_t frame;
    int title_dots;  // at least, in the title colour (the settings line shares it)
  };
  // The SOUND BLASTER PRO item is chosen at frame 12; the IRQ menu stands from about 85 on.
  for (const Shot& shot : {Shot{"setup_main_menu.png", 10, 300}, Shot{"setup_explosion.png", 20, 1},
                           Shot{"setup_irq_menu.png", 120, 300}}) {
    SetupRun run("screens");
    run.write_file("config.pin", {0, 3, 1, 3, 2, 3, 1, 0, 1, 1});  // sound blaster, DMA 7
    run.arrow(scan::kDown).arrow(scan::kDown).choose();
    run.capture(shot.frame);
    run.run(shot.frame + 1);
    const pc::Frame& f = run.captured();
    ASSERT_EQ(f.width, 320);
    ASSERT_EQ(f.height, 200);
    EXPECT_GT(count_colour(f, 0xFE), 12000)
        << shot.file;  // the lattice (16,000 points, less the dots)
    EXPECT_GE(count_colour(f, 0x40), shot.title_dots) << shot.file;
    save(f, shot.file);
  }
}

}  // namespace
