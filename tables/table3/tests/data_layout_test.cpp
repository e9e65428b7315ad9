// table3's compiled data against the places, sizes and lists the rules and the engine rely on
// (the picture's colours and switch pixels are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/physics_table.h"
#include "engine/physics/picture.h"
#include "engine/testing/art_check.h"
#include "engine/testing/lamp_table_check.h"
#include "flipper_shape_data.h"
#include "graphics/graphics_table.h"
#include "table3_data.h"
#include "tables/table3/rows.h"

namespace {

namespace d = table3_data;

constexpr int kUpperShapeShift = 318;  // the upper-right flipper's shapes are written this far on
constexpr int kHalf = 200 * 320;       // pixel lists index the picture's lower half

using engine::test::planar_box;
using engine::test::sprite_word;

// The picture as the physics sees it: flipper art cleared at start-up.
std::vector<uint8_t> collision_picture() {
  std::vector<uint8_t> p(d::picture, d::picture + 320 * 400);
  for (uint8_t& c : p)
    if (c >= 211 && c <= 230) c = engine::kFlipperEraseColour;
  return p;
}

bool solid(uint8_t c) { return (c >= 211 && c <= 239) || c == 184; }

// Picture offsets a pixel list covers once written with its shift.
std::vector<int> written(const uint16_t* list, int shift) {
  std::vector<int> out;
  for (int i = 1; i <= list[0]; ++i) out.push_back(kHalf + list[i] + shift);
  return out;
}

// A ball at (x, y) on the table level touches no wall with any pixel of its sprite, and its
// rectangle holds none of the given trigger colours.
::testing::AssertionResult ball_fits(int x, int y, std::initializer_list<uint8_t> avoided = {}) {
  static const std::vector<uint8_t> pic = collision_picture();
  const uint8_t* shape = d::ball_sprite_template + 4;
  for (int r = 0; r < 14; ++r)
    for (int k = 0; k < 15; ++k) {
      const uint8_t c = pic[(y + r) * 320 + x + k];
      if (shape[r * 15 + k] != 0 && solid(c))
        return ::testing::AssertionFailure()
               << "wall " << int(c) << " at (" << x + k << ", " << y + r << ")";
      for (uint8_t a : avoided)
        if (c == a)
          return ::testing::AssertionFailure()
                 << "covers colour " << int(a) << " at (" << x + k << ", " << y + r << ")";
    }
  return ::testing::AssertionSuccess();
}

TEST(Table3Places, BallFitsWhereverTheRulesPutOne) {
  EXPECT_TRUE(ball_fits(297, 346));              // served and locked balls
  EXPECT_TRUE(ball_fits(297, 246));              // the dual ball's launch
  EXPECT_TRUE(ball_fits(78, 69, {0xF4, 0xF5}));  // Minotaur and sword hole eject
  EXPECT_TRUE(ball_fits(235, 91, {0xF8}));       // symbol hole eject and release
  // Kickbacks: at the height where the ball first meets its outlane switch.
  for (int y = 361; y <= 381; ++y) {
    EXPECT_TRUE(ball_fits(36, y)) << "left kickback at y " << y;
    EXPECT_TRUE(ball_fits(245, y)) << "right kickback at y " << y;
  }
}

TEST(Table3Places, KickbackLanesAreOpenUpToThePlayfield) {
  // A kicked ball rises straight from its outlane up to the guard rows, where the wedges above
  // throw it into play.
  for (int y = 381; y >= 290; --y) {
    EXPECT_TRUE(ball_fits(36, y)) << "left, y " << y;
    EXPECT_TRUE(ball_fits(245, y)) << "right, y " << y;
  }
}

// The ramp-made switch counts a ramp shot: no ball on the table level may touch it, wherever it
// lies without touching a wall.
TEST(Table3Places, RampMadeSwitchIsOutOfReachOfTheTableLevel) {
  for (int y = 150; y <= 220; ++y)
    for (int x = 4; x <= 70; ++x)
      if (ball_fits(x, y)) {
        EXPECT_TRUE(ball_fits(x, y, {0xF3})) << "ball at (" << x << ", " << y << ")";
      }
}

TEST(Table3Flippers, FramesStandWhereTheEngineDrawsThem) {
  engine::test::expect_frames_and_plunger(d::flipper_frames, 12, d::plunger, 364,
                                          table3::rows().graphics);
}

// Every shape pixel, written as the program writes it, lies off the walls and switches (erasing
// a shape writes the floor colour there), and most of them on the flipper's own art (the shape is
// the art's upper edge; where the two lines step differently it runs one pixel above).
TEST(Table3Flippers, ShapesLieOnTheirArtAndOffTheWalls) {
  const engine::PhysicsTable t = table3::rows().physics;
  struct Shapes {
    const char* name;
    const uint16_t* const* lists;
    int shift;
    uint8_t art_lo, art_hi;
  };
  const Shapes all[] = {
      {"left", flipper_shapes::left_flipper_shapes, t.flipper_shape_shift[0], 211, 220},
      {"right", flipper_shapes::right_flipper_shapes, t.flipper_shape_shift[1], 221, 230},
      {"upper right", d::upper_flipper_shapes, kUpperShapeShift, 221, 230},
  };
  for (const Shapes& s : all)
    for (int p = 0; p < 10; ++p) {
      int on_art = 0, count = 0;
      for (int at : written(s.lists[p], s.shift)) {
        const uint8_t c = d::picture[at];
        const bool art = c >= s.art_lo && c <= s.art_hi;
        EXPECT_TRUE(art || c < 184) << s.name << " position " << p << " at (" << at % 320 << ", "
                                    << at / 320 << ") colour " << int(c);
        on_art += art;
        ++count;
      }
      EXPECT_GE(on_art * 5, count * 3)
          << s.name << " position " << p << ": " << on_art << " of " << count;
    }
}

// Where the picture holds flipper art, no frame shows a wall or a slingshot underneath: art painted
// over a wall would be cleared out of it at start-up.
TEST(Table3Flippers, NoFlipperArtOverAWall) {
  for (int f = 0; f < 12; ++f) {
    const uint8_t* s = d::flipper_frames[f];
    const gfx::SpriteBox box = planar_box(s);
    const int w = 4 * box.bytes_per_plane;
    for (int r = 0; r < box.rows; ++r)
      for (int k = 0; k < w; ++k) {
        const uint8_t art = d::picture[(box.y + r) * 320 + box.x + k];
        const uint8_t under = s[8 + r * w + (k % 4) * (w / 4) + k / 4];
        if (art >= 211 && art <= 230) {
          EXPECT_FALSE(solid(under))
              << "frame " << f << " at (" << box.x + k << ", " << box.y + r << ")";
        }
      }
  }
}

TEST(Table3Flippers, UpperShapesFollowTheRightFlippersPositionsInsideTheirPlace) {
  // four shapes: positions 0-1, 2-4, 5-7, 8-9
  const int first_of_group[] = {0, 0, 2, 2, 2, 5, 5, 5, 8, 8};
  for (int p = 0; p < 10; ++p) {
    EXPECT_EQ(d::upper_flipper_shapes[p], d::upper_flipper_shapes[first_of_group[p]])
        << "position " << p;
    for (int at : written(d::upper_flipper_shapes[p], kUpperShapeShift)) {
      EXPECT_GE(at % 320, 244);
      EXPECT_LE(at % 320, 271);
      EXPECT_GE(at / 320, 210);
      EXPECT_LE(at / 320, 237);
    }
  }
  EXPECT_NE(d::upper_flipper_shapes[0], d::upper_flipper_shapes[2]);
  EXPECT_NE(d::upper_flipper_shapes[2], d::upper_flipper_shapes[5]);
  EXPECT_NE(d::upper_flipper_shapes[5], d::upper_flipper_shapes[8]);
}

TEST(Table3Flippers, PaletteListsShowEachFramesColours) {
  // The colours each frame shows; the flipper's other ten... colours are hidden.
  const std::vector<std::vector<int>> shown = {{0xD3, 0xD4, 0xD5, 0xD6},
                                               {0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9},
                                               {0xD5, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB},
                                               {0xDC, 0xDB, 0xD9, 0xD6},
                                               {0xDD, 0xDE, 0xDF, 0xE0},
                                               {0xDE, 0xDF, 0xE0, 0xE1, 0xE2, 0xE3},
                                               {0xDF, 0xE0, 0xE2, 0xE3, 0xE4, 0xE5},
                                               {0xE6, 0xE5, 0xE3, 0xE0}};
  for (int f = 0; f < 8; ++f) {
    const uint8_t* pairs = d::flipper_palette_lists + 20 * f;
    const int first = f < 4 ? 0xD3 : 0xDD;
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
      EXPECT_GE(pairs[2 * i], first);
      EXPECT_LE(pairs[2 * i], first + 9);
      if (pairs[2 * i + 1] >= 14) seen.push_back(pairs[2 * i]);
      else EXPECT_EQ(pairs[2 * i + 1], 8);
    }
    std::sort(seen.begin(), seen.end());
    std::vector<int> want = shown[f];
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want) << "frame " << f;
  }
}

TEST(Table3Lamps, LampsStandWhereTheRulesLightThem) {
  const int places[36][2] = {
      {40, 98},   {48, 98},   {224, 158}, {236, 168}, {180, 276}, {200, 260},
      {208, 244}, {216, 228}, {216, 212}, {40, 374},  {248, 371}, {36, 303},
      {244, 290}, {12, 287},  {272, 278}, {68, 292},  {200, 291}, {8, 16},
      {60, 71},   {220, 89},  {144, 125}, {144, 132}, {144, 138}, {56, 184},
      {60, 194},  {64, 204},  {68, 215},  {172, 97},  {248, 98},  {268, 144},
      {256, 167}, {88, 20},   {172, 49},  {208, 173}, {40, 237},  {136, 375}};
  EXPECT_EQ(d::sprite_lamp_count, 50);
  for (int n = 1; n <= 50; ++n) {
    const uint8_t* a = d::lamp_images[2 * (n - 1)];
    const uint8_t* b = d::lamp_images[2 * (n - 1) + 1];
    ASSERT_EQ(a != nullptr && b != nullptr, n <= 36) << "lamp " << n;
    if (n > 36) continue;
    EXPECT_EQ(sprite_word(a, 0), places[n - 1][0]) << "lamp " << n;
    EXPECT_EQ(sprite_word(a, 1), places[n - 1][1]) << "lamp " << n;
  }
}

TEST(Table3Lamps, HoleLampsShowTheHeldBall) {
  // Image B of the sword, Minotaur and symbol hole lamps holds a whole ball: ball colours 1-45
  // in at least the ball's inner 8 x 8.
  for (int n : {18, 19, 20}) {
    const uint8_t* b = d::lamp_images[2 * (n - 1) + 1];
    const int w = 4 * sprite_word(b, 2), h = sprite_word(b, 3);
    int ball_pixels = 0;
    for (int r = 0; r < h; ++r)
      for (int k = 0; k < w; ++k) {
        const uint8_t c = b[8 + r * w + (k % 4) * (w / 4) + k / 4];
        if (c >= 1 && c <= 45) ++ball_pixels;
      }
    EXPECT_GE(ball_pixels, 120) << "lamp " << n;
  }
}

TEST(Table3Lamps, LampTablesEndAfterLampFifty) {
  engine::test::expect_lamp_tables_framed(d::attract_lamp_table, d::start_lamp_table, 50);
  for (const uint8_t* t : {d::attract_lamp_table, d::start_lamp_table})
    for (int n = 37; n <= 50; ++n) EXPECT_EQ(t[n], 0) << "lamp " << n;
  EXPECT_EQ(d::start_lamp_table[24], 3);  // the first sky-ship stage blinks
}

TEST(Table3Sprites, EngineSpritesHaveTheirSizes) {
  EXPECT_EQ(sprite_word(d::pause_banner, 0), 64);
  EXPECT_EQ(sprite_word(d::pause_banner, 1), 3);
  EXPECT_TRUE(engine::test::engine_sprites_sized(d::pause_banner, d::locked_ball, d::score_digits));
  EXPECT_EQ(sprite_word(d::ball_sprite_template, 0), 15);
  EXPECT_EQ(sprite_word(d::ball_sprite_template, 1), 14);
  for (int e = 0; e < 25; ++e) EXPECT_NE(d::speaker_tables[e], nullptr) << "effect " << e;
}

}  // namespace
