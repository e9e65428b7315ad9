#include "graphics/lamps.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/tests/vga_fixture.h"
#include "tables/registry.h"

namespace gfx {
namespace {

constexpr uint8_t kImageA = 0x40;
constexpr uint8_t kImageB = 0x80;

// Lamps 1-50 are sprite lamps with one-pixel-row images at x 4 x (n - 1) of page row 10 (A) and
// row 11 (B), coloured 0x40 + n and 0x80 + n; lamps 51-82 are palette lamps.
class LampsTest : public test::VgaTest {
 protected:
  LampsTest() {
    table = tables::rows_of(2).graphics;
    for (int n = 1; n <= 50; ++n) {
      sprites.push_back(test::planar(4 * (n - 1), 10, 1, 1, test::solid(uint8_t(kImageA + n))));
      sprites.push_back(test::planar(4 * (n - 1), 11, 1, 1, test::solid(uint8_t(kImageB + n))));
    }
    for (int n = 0; n < 50; ++n) images.push_back({sprites[2 * n], sprites[2 * n + 1]});
    table.art.lamp_images = images;
    lamps.fill(0);
    lamps[0] = 1;
    lamps[83] = kLampTableEnd;
    select_draw_page(m, g, 0);
  }

  bool shows(uint16_t base, int n, uint8_t image) {
    const int row = image == kImageA ? 10 : 11;
    return pixel(base, 4 * (n - 1), row) == uint8_t(image + n);
  }

  // One main-loop frame of the lamp engine: flip, then update.
  void frame() {
    set_view_and_flip(m, g, 0);
    update_lamps(m, g, lamps);
  }

  std::array<uint8_t, 3> dac(uint8_t index) {
    m.out(0x3C7, index);
    return {m.in(0x3C9), m.in(0x3C9), m.in(0x3C9)};
  }

  std::vector<std::vector<uint8_t>> sprites;
  std::vector<LampImages> images;
  std::array<uint8_t, 84> lamps{};
};

TEST_F(LampsTest, ChangedLampsAreDrawnThreePerFrameAndReachTheOtherPageAFrameLater) {
  for (int n = 5; n < 15; ++n) lamps[n] = kLampShowA;
  lamps[8] = kLampShowB;
  lamps[20] = kLampBlinkA;
  lamps[60] = 3;  // a glowing palette lamp

  frame();
  const uint16_t first = drawn_page_base(g);
  EXPECT_TRUE(shows(first, 5, kImageA));
  EXPECT_TRUE(shows(first, 7, kImageA));
  EXPECT_FALSE(shows(first, 8, kImageB));
  EXPECT_EQ(lamps[5], kLampShownA);
  EXPECT_EQ(lamps[8], kLampShowB);

  frame();
  const uint16_t second = drawn_page_base(g);
  EXPECT_TRUE(shows(second, 5, kImageA));  // last frame's three, now in this page too
  EXPECT_TRUE(shows(second, 7, kImageA));
  EXPECT_TRUE(shows(second, 8, kImageB));
  EXPECT_EQ(lamps[8], kLampShownB);
  EXPECT_TRUE(shows(second, 10, kImageA));
  EXPECT_FALSE(shows(second, 11, kImageA));

  frame();
  frame();  // lamps 11-13, then 14 and the first steps
  EXPECT_EQ(lamps[14], kLampShownA);
  EXPECT_EQ(lamps[0], 1 + 2);         // scheduler ran in the last frame's two passes
  EXPECT_EQ(lamps[60], 3 + 2);        // and the palette lamp with it
  EXPECT_EQ(lamps[20], kLampBlinkA);  // its turn has not come
}

TEST_F(LampsTest, BlinkingLampChangesImageOnItsTurnEveryFiftyOneSteps) {
  lamps[46] = kLampBlinkA;  // first in the turn order
  frame();
  EXPECT_TRUE(shows(drawn_page_base(g), 46, kImageA));
  EXPECT_EQ(lamps[46], kLampBlinkB);
  EXPECT_EQ(lamps[0], 4);
  for (int f = 0; f < 16; ++f) frame();  // steps 4 to 51
  EXPECT_EQ(lamps[46], kLampBlinkB);
  EXPECT_EQ(lamps[0], 1);  // step 51 drew nothing and restarted
  frame();
  EXPECT_TRUE(shows(drawn_page_base(g), 46, kImageB));
  EXPECT_EQ(lamps[46], kLampBlinkA);
}

TEST_F(LampsTest, SchedulerCounterAtFiftyOneRestartsWithoutDrawing) {
  lamps[46] = kLampBlinkA;
  lamps[0] = 51;
  update_lamps(m, g, lamps);
  // Pass 1 restarts; passes 2 and 3 take turns 1 (lamp 46) and 2 (lamp 13, dark).
  EXPECT_EQ(lamps[0], 3);
  EXPECT_EQ(lamps[46], kLampBlinkB);
}

TEST_F(LampsTest, ACounterOutsideTheCycleOrATurnPastTheEndRestarts) {
  lamps[0] = 0;
  update_lamps(m, g, lamps);
  EXPECT_EQ(lamps[0], 3);
  std::array<uint8_t, 12> short_table{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kLampTableEnd};
  update_lamps(m, g, short_table);  // lamp 46 lies past its end mark
  EXPECT_EQ(short_table[0], 1);
  EXPECT_EQ(short_table[11], kLampTableEnd);
}

TEST_F(LampsTest, PaletteLampsSetTheirColoursAndGlowInCycles) {
  lamps[51] = kPaletteLampBright;  // entry 1,1,1,0
  lamps[52] = kPaletteLampDim;
  lamps[53] = 3;  // entry 0,5,0,1: dark in the first half
  update_lamps(m, g, lamps);
  EXPECT_EQ(lamps[51], 2);
  EXPECT_EQ(dac(0xA0), (std::array<uint8_t, 3>{63, 63, 63}));  // 254 >> 2, low six bits
  EXPECT_EQ(lamps[52], 1);
  EXPECT_EQ(dac(0xA1), (std::array<uint8_t, 3>{3, 3, 3}));
  EXPECT_EQ(lamps[53], 6);
  EXPECT_EQ(dac(0xA2), (std::array<uint8_t, 3>{0, 0, 0}));

  EXPECT_EQ(pulse_palette_lamp(m, g, 53, 60), 61);
  EXPECT_EQ(dac(0xA2), (std::array<uint8_t, 3>{39, 1, 39}));
  EXPECT_EQ(pulse_palette_lamp(m, g, 51, 40), 41);
  EXPECT_EQ(dac(0xA0), (std::array<uint8_t, 3>{20, 20, 20}));
  EXPECT_EQ(pulse_palette_lamp(m, g, 51, 99), 5);
  EXPECT_EQ(dac(0xA0), (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(pulse_palette_lamp(m, g, 51, 150), 150);  // not a glow step: left alone
}

TEST_F(LampsTest, PaletteLampRulesFollowTheTable) {
  table = tables::rows_of(4).graphics;  // bright writes the entry's own bytes
  EXPECT_EQ(pulse_palette_lamp(m, g, 51, kPaletteLampBright), 2);
  EXPECT_EQ(dac(0xB0), (std::array<uint8_t, 3>{1, 1, 0}));

  table = GraphicsTable{};  // table1: lamp 61 is entry 0xAA
  EXPECT_EQ(pulse_palette_lamp(m, g, 61, kPaletteLampBright), 2);
  EXPECT_EQ(dac(0xAA), (std::array<uint8_t, 3>{15, 15, 63}));
  lamps[55] = kLampShowA;  // a sprite lamp in table1, without images
  update_lamps(m, g, lamps);
  EXPECT_EQ(lamps[55], kLampShownA);
}

}  // namespace
}  // namespace gfx
