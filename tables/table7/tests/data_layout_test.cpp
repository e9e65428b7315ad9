// table7's compiled data against the places, sizes and lists the rules and the engine rely on
// (the picture's bands and switch pixels are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/art_check.h"
#include "graphics/graphics_table.h"
#include "table7_data.h"
#include "tables/table7/rows.h"
#include "tables/table7/tests/data_table_sim.h"

namespace table7::test {
namespace {

namespace d = table7_data;

using engine::test::planar_box;

bool table_wall(int c) { return c >= 0xCF && c <= 0xEF; }
bool bar_colour(int c) { return c >= 192 && c <= 197; }
bool other_gate_colour(int c) { return (c >= 27 && c <= 41) || (c >= 155 && c <= 157); }

// The gate: 138 pairs (offset, offset + 1) in rows 0-199 from the divider's tip (294, 81) to
// (234, 3), no pixel twice, so that closing adds 40 to each pixel once. Open, 242 pixels are
// bars, which +40 turns into walls 232-237; the others become no wall, kicker or trigger colour.
TEST(Table7Gate, PairsAndColoursOpenAndClosed) {
  const uint16_t* list = d::gate_pixels;
  ASSERT_EQ(list[0], 138);
  EXPECT_EQ(list[1], 81 * 320 + 294);
  EXPECT_EQ(list[138], 3 * 320 + 234);
  std::set<int> pixels;
  int bars = 0;
  for (int i = 1; i <= 138; ++i) {
    ASSERT_LT(list[i] + 1, 200 * 320) << "pair " << i;
    ASSERT_EQ(list[i] / 320, (list[i] + 1) / 320) << "pair " << i << " wraps round a row";
    for (const int offset : {int(list[i]), list[i] + 1}) {
      EXPECT_TRUE(pixels.insert(offset).second)
          << "(" << offset % 320 << ", " << offset / 320 << ") twice";
      const int open = d::picture[offset], closed = (open + 40) & 0xFF;
      const std::string at =
          "(" + std::to_string(offset % 320) + ", " + std::to_string(offset / 320) + ")";
      if (bar_colour(open)) {
        ++bars;
        EXPECT_TRUE(closed >= 232 && closed <= 237) << at;
      } else {
        EXPECT_TRUE(other_gate_colour(open)) << at << " is " << open;
        EXPECT_TRUE(closed < 0xC6 && !table_wall(closed)) << at;
      }
    }
  }
  EXPECT_EQ(bars, 242);
}

// The closed gate's pixels form one 8-connected line: no gap a ball could pass.
TEST(Table7Gate, PixelsFormOneConnectedLine) {
  const uint16_t* list = d::gate_pixels;
  std::set<int> left;
  for (int i = 1; i <= list[0]; ++i) left.insert({int(list[i]), list[i] + 1});
  std::vector<int> todo = {*left.begin()};
  left.erase(left.begin());
  while (!todo.empty()) {
    const int p = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const auto it = left.find(p + dy * 320 + dx);
        if (it == left.end()) continue;
        todo.push_back(*it);
        left.erase(it);
      }
  }
  EXPECT_TRUE(left.empty()) << left.size() << " gate pixels apart from the rest";
}

// The kicker hook tells pop bumpers from slingshots by the ball's y (200) and the slingshots by
// its x (145): a ball touching a kicker pixel at row r lies at y r - 14 .. r + 1.
TEST(Table7Kickers, TheBallsPlaceTellsTheKickersApart) {
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 320; ++x) {
      const int c = d::picture[y * 320 + x];
      if (c < 0xCF || c > 0xD2) continue;
      const bool bumper = y + 1 <= 200, sling = y - 14 > 200;
      EXPECT_TRUE(bumper || sling) << "(" << x << ", " << y << ")";
      if (sling) {
        EXPECT_TRUE(x < 145 - 14 || x > 145 + 14) << "(" << x << ", " << y << ")";
      }
    }
}

TEST(Table7Sprites, EngineSpritesStandWhereTheEngineDrawsThem) {
  const gfx::GeneratedArt art{d::plunger,        d::pause_banner, d::locked_ball,
                              d::flipper_frames, d::score_digits, d::lamp_images};
  EXPECT_TRUE(engine::test::art_fits_engine(art, table7::rows().graphics));
  for (int e = 0; e < 25; ++e) EXPECT_NE(d::speaker_tables[e], nullptr) << "effect " << e;
}

// Sprite lamps 1-21 have both images, 22-50 none; each bumper's lamp covers its bumper's middle.
TEST(Table7Lamps, LampsHaveTheirImagesWhereTheRulesLightThem) {
  EXPECT_EQ(d::sprite_lamp_count, 50);
  for (int n = 1; n <= 50; ++n)
    for (int image = 0; image < 2; ++image)
      EXPECT_EQ(d::lamp_images[2 * (n - 1) + image] != nullptr, n <= 21) << "lamp " << n;
  for (int n = 1; n <= 4; ++n) {
    int x0 = 320, x1 = 0, y0 = 400, y1 = 0;
    for (int y = 0; y <= 200; ++y)
      for (int x = 0; x < 320; ++x)
        if (d::picture[y * 320 + x] == 0xCE + n)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    const gfx::SpriteBox b = planar_box(d::lamp_images[2 * (n - 1)]);
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    EXPECT_TRUE(cx >= b.x && cx < b.x + 4 * b.bytes_per_plane && cy >= b.y && cy < b.y + b.rows)
        << "lamp " << n;
  }
}

// The glow's entries hold its first step (level 5): 0x9F - k is (v / 4, v / 4, v), v = 5 + 3k,
// in the DAC's six bits.
TEST(Table7Palette, TheGlowStartsAtLevelFive) {
  for (int k = 0; k < 16; ++k) {
    const int v = 5 + 3 * k, c = 0x9F - k;
    EXPECT_EQ(d::palette[3 * c] >> 2, v / 4) << "entry " << c;
    EXPECT_EQ(d::palette[3 * c + 1] >> 2, v / 4) << "entry " << c;
    EXPECT_EQ(d::palette[3 * c + 2] >> 2, v) << "entry " << c;
  }
}

}  // namespace
}  // namespace table7::test
