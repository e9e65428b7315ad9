// table4's compiled data against the places, sizes and lists the rules and the engine rely on
// (the picture's colours and switch pixels are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/testing/art_check.h"
#include "graphics/graphics_table.h"
#include "table1_data.h"
#include "table4_data.h"
#include "tables/table4/rows.h"

namespace {

namespace d = table4_data;

using engine::test::planar_box;

// The pixel (x, y) of a planar sprite, by picture coordinates.
uint8_t planar_pixel(const uint8_t* s, int x, int y) {
  const gfx::SpriteBox b = planar_box(s);
  const int k = x - b.x, r = y - b.y;
  return s[8 + (r * 4 + k % 4) * b.bytes_per_plane + k / 4];
}

bool equals_picture(const uint8_t* s) {
  const gfx::SpriteBox b = planar_box(s);
  for (int r = 0; r < b.rows; ++r)
    for (int k = 0; k < 4 * b.bytes_per_plane; ++k)
      if (planar_pixel(s, b.x + k, b.y + r) != d::picture[(b.y + r) * 320 + b.x + k]) return false;
  return true;
}

struct LampPlace {
  int lamp, x, y;
};

// Every lamp with images, at its place. Image A is the picture's own look, so that a lamp in
// state 1 shows the lamp unlit; the top lanes' flags are the other way round (1 = made, lit).
TEST(Table4Lamps, LampsWithImagesStandAtTheirPlaces) {
  const LampPlace places[] = {
      {1, 44, 108},   {2, 112, 100},  {3, 160, 133},  {4, 100, 35},   {5, 128, 34},
      {6, 152, 35},   {7, 176, 34},   {8, 200, 35},   {38, 196, 205}, {9, 204, 187},
      {10, 212, 168}, {11, 220, 149}, {14, 100, 207}, {13, 88, 188},  {12, 76, 170},
      {16, 256, 223}, {17, 276, 229}, {15, 256, 202}, {20, 48, 296},  {21, 220, 297},
      {22, 24, 363},  {23, 48, 371},  {24, 236, 373}, {25, 260, 363}, {26, 8, 363},
      {27, 288, 361}, {37, 228, 131}, {39, 28, 109},  {40, 276, 112}};
  std::set<int> with_images;
  for (const LampPlace& p : places) {
    with_images.insert(p.lamp);
    const uint8_t* a = d::lamp_images[2 * (p.lamp - 1)];
    const uint8_t* b = d::lamp_images[2 * (p.lamp - 1) + 1];
    ASSERT_NE(a, nullptr) << "lamp " << p.lamp;
    ASSERT_NE(b, nullptr) << "lamp " << p.lamp;
    EXPECT_EQ(planar_box(a).x, p.x) << "lamp " << p.lamp;
    EXPECT_EQ(planar_box(a).y, p.y) << "lamp " << p.lamp;
    const bool lane = p.lamp >= 4 && p.lamp <= 8;
    EXPECT_TRUE(equals_picture(lane ? b : a))
        << "lamp " << p.lamp << ": the picture shows the lit image";
    EXPECT_FALSE(equals_picture(lane ? a : b)) << "lamp " << p.lamp << ": no lit image";
  }
  for (int n = 1; n <= d::sprite_lamp_count; ++n)
    if (!with_images.contains(n)) {
      EXPECT_EQ(d::lamp_images[2 * (n - 1)], nullptr) << "lamp " << n;
    }
}

// The ramp counter: palette lamps 51-66 light the discs of DAC entries 176-191, each disc one
// colour, 1-8 on the left, 9-16 on the right.
TEST(Table4Lamps, EveryRampCounterDiscIsInThePicture) {
  int count[256] = {};
  for (int i = 0; i < 320 * 400; ++i) ++count[d::picture[i]];
  for (int c = 0xB0; c <= 0xBF; ++c) EXPECT_GT(count[c], 60) << "disc colour " << c;
  EXPECT_EQ(table4::rows().graphics.palette_lamp_colours, 0xB0);
}

// Six images of the spinner at (28, 148), 32 x 26: image 0 is the picture, every image holds
// the spinner's switch and the same walls (a changed wall could land inside a ball).
TEST(Table4Spinner, TheSixImagesShareTheirWallsAndHoldTheSwitch) {
  ASSERT_EQ(std::size(d::spinner_frames), 6u);
  EXPECT_TRUE(equals_picture(d::spinner_frames[0]));
  const auto wall = [](uint8_t c) { return c >= 0xD0 && c <= 0xEF; };
  for (const uint8_t* s : d::spinner_frames) {
    EXPECT_EQ(planar_box(s), (gfx::SpriteBox{28, 148, 8, 26}));
    for (int y = 148; y < 174; ++y)
      for (int x = 28; x < 60; ++x) {
        const uint8_t c = planar_pixel(s, x, y);
        EXPECT_EQ(wall(c), wall(planar_pixel(d::spinner_frames[0], x, y)))
            << "(" << x << ", " << y << ")";
        if (x >= 40 && x <= 54 && y >= 164 && y <= 168) {
          EXPECT_EQ(c, 0xFB) << "(" << x << ", " << y << ")";
        }
      }
  }
}

TEST(Table4Sprites, FlipperFramesAndPlungerHaveTheEnginesBoxes) {
  const gfx::GraphicsTable g = table4::rows().graphics;
  ASSERT_EQ(std::size(d::flipper_frames), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(planar_box(d::flipper_frames[i]), g.flipper_frames[i]) << "frame " << i;
  const gfx::SpriteBox plunger = planar_box(d::plunger);
  EXPECT_EQ(plunger.x, g.plunger.x);
  EXPECT_EQ(plunger.bytes_per_plane, g.plunger.bytes_per_plane);
  EXPECT_EQ(plunger.rows, g.plunger.rows);
  EXPECT_EQ(std::size(d::speaker_tables), 25u);
}

// The ball is table1's sprite: its shading entries are table1's. Palette flippers show entry
// 25 and hide with entry 94, the floor round the flippers.
TEST(Table4Palette, TheSharedBallAndThePaletteFlippersLookRight) {
  EXPECT_EQ(std::memcmp(d::palette + 3, table1_data::palette + 3, 45 * 3), 0);
  EXPECT_EQ(d::picture[390 * 320 + 150], 94);
  EXPECT_EQ(d::picture[345 * 320 + 100], 94);
}

}  // namespace
