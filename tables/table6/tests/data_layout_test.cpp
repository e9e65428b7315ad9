// table6's compiled data against the places, sizes and lists the rules and the engine rely on
// (the picture's colours and switch pixels are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/physics/physics_table.h"
#include "engine/testing/art_check.h"
#include "engine/testing/lamp_table_check.h"
#include "graphics/generated_art.h"
#include "graphics/graphics_table.h"
#include "graphics/sprite_format.h"
#include "table1_data.h"
#include "table6_data.h"
#include "tables/table6/rows.h"
#include "tables/table6/tests/data_table_sim.h"

namespace table6::test {
namespace {

namespace d = table6_data;

gfx::PlanarSprite planar(const uint8_t* s) {
  return *gfx::read_planar_sprite(gfx::planar_bytes(s));
}

uint8_t planar_pixel(const gfx::PlanarSprite& s, int x, int y) {
  const int b = s.box.bytes_per_plane, col = x - s.box.x, row = y - s.box.y;
  return s.pixels[row * 4 * b + (col % 4) * b + col / 4];
}

bool solid(uint8_t c) { return c >= 0xD0 && c <= 0xEF && !(c >= 0xD3 && c <= 0xE6); }

// No wall under the ball's 15 x 14 rectangle at (x, y), in the collision copy.
::testing::AssertionResult ball_fits(int x, int y) {
  for (int r = 0; r < 14; ++r)
    for (int k = 0; k < 15; ++k)
      if (solid(d::picture[(y + r) * 320 + x + k]))
        return ::testing::AssertionFailure() << "wall at (" << x + k << ", " << y + r << ")";
  return ::testing::AssertionSuccess();
}

TEST(Table6Places, BallFitsWhereTheRulesPutOne) {
  EXPECT_TRUE(ball_fits(kServe.x, kServe.y));
  EXPECT_TRUE(ball_fits(kScoopEject.x, kScoopEject.y));
  EXPECT_TRUE(covers(kScoopEject.x, kScoopEject.y, kScoopPixel));
  // the served ball rests on the lane's floor
  for (int x = kServe.x; x < kServe.x + 15; ++x)
    EXPECT_TRUE(solid(d::picture[(kServe.y + 14) * 320 + x])) << x;
}

// The lane test takes any ball at x 290 or more and y 340 or more for the plunger's: only the
// plunger lane holds such balls.
TEST(Table6Places, OnlyThePlungerLaneHoldsABallAtTheLaneTestsPlace) {
  for (int y = 340; y <= 385; ++y)
    for (int x = 276; x <= 305; ++x)
      if (ball_fits(x, y)) {
        EXPECT_TRUE(x >= 297 || x < 290) << "a ball fits at (" << x << ", " << y << ")";
      }
}

// The kicker hook tells the kickers apart by the ball's place: y 275 or less is a bumper, else
// a slingshot, the left one at x below 140. A ball touching a kicker pixel (px, py) lies at
// x in px - 14 .. px and y in py - 13 .. py.
TEST(Table6Kickers, TheBallsPlaceTellsTheKickersApart) {
  int bumper_last_row = 0, sling_first_row = 400, left_sling_last_x = 0, right_sling_first_x = 320;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 320; ++x) {
      const uint8_t c = d::picture[y * 320 + x];
      if (c == 0xD0 || c == 0xD1) bumper_last_row = std::max(bumper_last_row, y);
      if (c != 0xD2) continue;
      sling_first_row = std::min(sling_first_row, y);
      if (x < 147) left_sling_last_x = std::max(left_sling_last_x, x);
      else right_sling_first_x = std::min(right_sling_first_x, x);
    }
  EXPECT_LE(bumper_last_row, 275);
  EXPECT_GE(sling_first_row, 289);
  EXPECT_LE(left_sling_last_x, 139);
  EXPECT_GE(right_sling_first_x - 14, 140);
}

TEST(Table6Sprites, ArtFitsTheEnginesRowsOfTableSix) {
  // Plunger, pause banner, locked ball, the eight flipper frames, digits and lamp images.
  const gfx::GeneratedArt art{d::plunger,        d::pause_banner, d::locked_ball,
                              d::flipper_frames, d::score_digits, d::lamp_images};
  engine::test::expect_art_in_rows(art, table6::rows().graphics, {300, 363, 3, 37});
  const auto banner = gfx::read_linear_sprite(gfx::linear_bytes(d::pause_banner));
  ASSERT_TRUE(banner.has_value());
  EXPECT_EQ(banner->x, 64);
  EXPECT_EQ(banner->y, 3);
  for (int e = 0; e < 25; ++e) EXPECT_NE(d::speaker_tables[e], nullptr) << "effect " << e;
}

// A pulled plunger is drawn lower and leaves its top row behind: that row is the lane floor.
TEST(Table6Sprites, ThePlungersTopRowIsLaneFloor) {
  const gfx::PlanarSprite p = planar(d::plunger);
  for (int x = 300; x < 312; ++x)
    EXPECT_EQ(planar_pixel(p, x, 363), d::picture[362 * 320 + x]) << x;
}

TEST(Table6Lamps, SpriteLampsStandWhereTheRulesLightThem) {
  const struct {
    int lamp, x, y;
  } places[] = {{1, 256, 131}, {2, 28, 160},  {3, 84, 132}, {4, 172, 133}, {5, 224, 160},
                {6, 12, 225},  {7, 256, 227}, {8, 52, 312}, {9, 228, 312}};
  EXPECT_EQ(d::sprite_lamp_count, 50);
  for (const auto& p : places)
    for (int image = 0; image < 2; ++image) {
      const uint8_t* s = d::lamp_images[2 * (p.lamp - 1) + image];
      ASSERT_NE(s, nullptr) << "lamp " << p.lamp;
      EXPECT_EQ(planar(s).box.x, p.x) << "lamp " << p.lamp;
      EXPECT_EQ(planar(s).box.y, p.y) << "lamp " << p.lamp;
    }
  for (int n = 10; n <= 50; ++n) EXPECT_EQ(d::lamp_images[2 * (n - 1)], nullptr) << "lamp " << n;
}

// Palette lamps 67-82 light the swords, rings and values: each colour is in the picture, and
// every palette lamp starts dark.
TEST(Table6Lamps, PaletteLampColoursAreInThePictureAndStartDark) {
  int count[256] = {};
  for (int i = 0; i < 320 * 400; ++i) ++count[d::picture[i]];
  EXPECT_EQ(table6::rows().graphics.palette_lamp_colours, 0xA0);
  for (int c = 0xB0; c <= 0xBF; ++c) EXPECT_GT(count[c], 10) << "lamp colour " << c;
  for (int c = 0xA0; c <= 0xBF; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_LE(d::palette[3 * c + k], 16) << "entry " << c;
}

TEST(Table6Lamps, LampTablesHoldEightyTwoLamps) {
  engine::test::expect_lamp_tables_framed(d::attract_lamp_table, d::start_lamp_table, 82);
  const uint8_t attract_upper[] = {10, 10, 30, 30, 50, 50, 70, 70, 5, 10, 20, 30, 40, 30, 60, 90};
  for (int n = 67; n <= 82; ++n)
    EXPECT_EQ(d::attract_lamp_table[n], attract_upper[n - 67]) << "lamp " << n;
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(d::start_lamp_table[n], 0) << "lamp " << n;
  for (int n = 51; n <= 82; ++n) EXPECT_EQ(d::start_lamp_table[n], 0xFD) << "lamp " << n;
}

// The ball is table1's sprite: its shading entries are table1's. Palette flippers show entry
// 24, the drawn flippers' steel, and hide with entry 106, the floor under them (the drain, and
// a pixel between the left flipper's poses).
TEST(Table6Palette, TheSharedBallAndThePaletteFlippersLookRight) {
  EXPECT_EQ(std::memcmp(d::palette + 3, table1_data::palette + 3, 45 * 3), 0);
  EXPECT_EQ(d::picture[392 * 320 + 147], 106);
  EXPECT_EQ(d::picture[375 * 320 + 124], 106);
  EXPECT_EQ(planar_pixel(planar(d::flipper_frames[3]), 110, 386), 24);  // the left blade at rest
}

// The palette-flipper lists the data carries are the ones table6's rows make: levels 32 and 13.
TEST(Table6Palette, FlipperListsAreTheRowsOfTableSix) {
  const engine::PhysicsTable rows = table6::rows().physics;
  const uint8_t* pairs = d::flipper_palette_lists;
  for (const auto& frame : rows.flipper_palette_lists)
    for (const auto& pair : frame) {
      EXPECT_EQ(*pairs++, pair.index);
      EXPECT_EQ(*pairs++, pair.level);
    }
}

}  // namespace
}  // namespace table6::test
