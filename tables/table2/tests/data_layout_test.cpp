// table2's compiled data against the places, sizes and lists the rules and the engine rely on
// (the picture's colours, switch places and bands are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/physics/picture.h"
#include "engine/physics/probe_points.h"
#include "engine/testing/art_check.h"
#include "flipper_shape_data.h"
#include "graphics/generated_art.h"
#include "graphics/sprite_format.h"
#include "table2_data.h"
#include "tables/table2/rows.h"

namespace {

namespace d = table2_data;

// Unwraps the parsed sprite at once, so it is only handed images the data holds; the first lamp
// test asserts lamps 1 to 45 have both images before any is read.
gfx::PlanarSprite planar(const uint8_t* s) {
  return *gfx::read_planar_sprite(gfx::planar_bytes(s));
}

// Pixels are stored a row at a time, each row as four planes of b bytes, and column c lies in
// plane c % 4 at byte c / 4; with b = 5, column 6 of row 2 is index 2*20 + 2*5 + 1 = 51.
uint8_t planar_pixel(const gfx::PlanarSprite& s, int col, int row) {
  const int b = s.box.bytes_per_plane;
  return s.pixels[row * 4 * b + (col % 4) * b + col / 4];
}

// The picture is row-major, kPictureWidth bytes to a row.
uint8_t picture_at(int x, int y) { return d::picture[y * engine::kPictureWidth + x]; }

// True when every pixel of the sprite's box, 4 * bytes_per_plane columns wide, equals the picture
// under it, so the image adds nothing to the table art at its place.
bool equals_picture(const uint8_t* image) {
  const gfx::PlanarSprite s = planar(image);
  for (int r = 0; r < s.box.rows; ++r)
    for (int c = 0; c < 4 * s.box.bytes_per_plane; ++c)
      if (planar_pixel(s, c, r) != picture_at(s.box.x + c, s.box.y + r)) return false;
  return true;
}

// Lamp n, counted from 1, has its two images side by side: lamp 1 at 0 and 1, lamp 45 at 88 and
// 89.
const uint8_t* lamp_a(int n) { return d::lamp_images[2 * (n - 1)]; }
const uint8_t* lamp_b(int n) { return d::lamp_images[2 * (n - 1) + 1]; }

bool is_flipper_art(uint8_t c) { return c >= 211 && c <= 230; }
// Wall colours are 208 to 239 less the flipper art, so 208 to 210 and 231 to 239; the kicker test
// below scans the 208 to 210 part.
bool is_table_wall(uint8_t c) { return c >= 208 && c <= 239 && !is_flipper_art(c); }

// The collision picture of the table level as start-up leaves it: flipper art cleared, the
// flippers at rest.
std::vector<uint8_t> collision_picture() {
  std::vector<uint8_t> p(d::picture, d::picture + engine::kPictureSize);
  // Art pixels take the erase colour rather than being kept, so a flipper's painted frame is never
  // mistaken for a wall.
  for (uint8_t& c : p)
    if (is_flipper_art(c)) c = engine::kFlipperEraseColour;
  // Shape list 9 is the rest pose; each list starts with its count, and the lower flippers'
  // entries are offsets into the lower half, hence the added kLowerHalf.
  for (const auto* list :
       {flipper_shapes::left_flipper_shapes[9], flipper_shapes::right_flipper_shapes[9]})
    for (int i = 1; i <= list[0]; ++i) p[engine::kLowerHalf + list[i]] = engine::kFlipperColour;
  const uint16_t* upper = d::upper_flipper_shapes[9];
  // Upper flipper entries are whole-picture offsets, each painted two pixels wide, at the offset
  // and the next column.
  for (int i = 1; i <= upper[0]; ++i) p[upper[i]] = p[upper[i] + 1] = engine::kFlipperColour;
  return p;
}

TEST(Table2Lamps, LampsStandAtTheirPlacesWithImagesForOneToFortyFive) {
  const std::array<std::array<int, 2>, 45> places{{
      {76, 67},   {36, 63},   {60, 20},   {56, 114},  {164, 95},  {64, 140},  {72, 157},
      {308, 184}, {164, 99},  {72, 134},  {84, 153},  {296, 185}, {24, 55},   {44, 53},
      {196, 62},  {120, 164}, {272, 128}, {232, 132}, {120, 125}, {120, 152}, {236, 27},
      {252, 209}, {44, 283},  {68, 298},  {32, 305},  {248, 310}, {28, 373},  {232, 373},
      {244, 266}, {20, 230},  {244, 227}, {244, 240}, {244, 218}, {256, 233}, {124, 33},
      {60, 185},  {52, 295},  {208, 296}, {56, 200},  {100, 200}, {140, 200}, {188, 200},
      {288, 280}, {132, 373}, {116, 107},
  }};
  // Fifty lamp slots are counted, though only 1 to 45 carry images.
  EXPECT_EQ(d::sprite_lamp_count, 50);
  for (int n = 1; n <= 50; ++n) {
    // ASSERT rather than EXPECT, so a missing image stops the test before planar() reads it.
    ASSERT_EQ(lamp_a(n) != nullptr, n <= 45) << "lamp " << n;
    ASSERT_EQ(lamp_b(n) != nullptr, n <= 45) << "lamp " << n;
    if (n > 45) continue;
    EXPECT_EQ(planar(lamp_a(n)).box.x, places[n - 1][0]) << "lamp " << n;
    EXPECT_EQ(planar(lamp_a(n)).box.y, places[n - 1][1]) << "lamp " << n;
    // Both images of a lamp must cover one and the same box.
    EXPECT_EQ(planar(lamp_a(n)).box, planar(lamp_b(n)).box) << "lamp " << n;
  }
}

TEST(Table2Lamps, WhichImageEqualsThePicture) {
  const std::set<int> a_differs{15, 17, 18, 21, 28, 35, 43, 44};
  for (int n = 1; n <= 45; ++n) {
    // For lamps 43 and 44, image A differs from the picture and image B equals it; every other
    // lamp matches on A and differs on B.
    EXPECT_EQ(equals_picture(lamp_a(n)), !a_differs.contains(n)) << "lamp " << n << " image A";
    EXPECT_EQ(equals_picture(lamp_b(n)), n == 43 || n == 44) << "lamp " << n << " image B";
  }
}

TEST(Table2Sprites, ArtFitsTheEnginesRowsOfTableTwo) {
  // Plunger, pause banner, locked ball, the twelve flipper frames, digits and lamp images.
  const gfx::GeneratedArt art{d::plunger,        d::pause_banner, d::locked_ball,
                              d::flipper_frames, d::score_digits, d::lamp_images};
  engine::test::expect_art_in_rows(art, table2::rows().graphics, {300, 361, 3, 39});
  // The ball template must parse as a short sprite of 15 by 14.
  const auto ball = gfx::read_short_sprite(gfx::short_bytes(d::ball_sprite_template));
  ASSERT_TRUE(ball.has_value());
  EXPECT_EQ(ball->width, 15);
  EXPECT_EQ(ball->height, 14);
}

TEST(Table2Flippers, UpperFlipperListsFollowTheFourPoses) {
  const auto* s = d::upper_flipper_shapes;
  // Positions 0 to 9 share four lists: 0 alone, 1 to 3, 4 to 6 and 7 to 9, and the set size of 4
  // proves those four are distinct.
  for (int p : {2, 3}) EXPECT_EQ(s[p], s[1]);
  for (int p : {5, 6}) EXPECT_EQ(s[p], s[4]);
  for (int p : {8, 9}) EXPECT_EQ(s[p], s[7]);
  EXPECT_EQ((std::set<const uint16_t*>{s[0], s[1], s[4], s[7]}).size(), 4u);
  for (int p = 0; p < 10; ++p) {
    EXPECT_GE(s[p][0], 65) << "position " << p;
    EXPECT_LE(s[p][0], 72) << "position " << p;
    for (int i = 1; i <= s[p][0]; ++i) {
      // Each pixel and its right neighbour, painted with it, must fall in the box x 231 to 271, y
      // 89 to 121.
      const int x = s[p][i] % engine::kPictureWidth, y = s[p][i] / engine::kPictureWidth;
      EXPECT_TRUE(x >= 231 && x + 1 <= 271 && y >= 89 && y <= 121)
          << "position " << p << " (" << x << ", " << y << ")";
    }
  }
  // At rest the flipper hangs lower at its tip than when raised.
  auto lowest = [&](int p) {
    int y = 0;
    for (int i = 1; i <= s[p][0]; ++i) y = std::max(y, s[p][i] / engine::kPictureWidth);
    return y;
  };
  // Position 9 is the rest pose that collision_picture paints.
  EXPECT_LT(lowest(0), lowest(1));
  EXPECT_LT(lowest(1), lowest(4));
  EXPECT_LT(lowest(4), lowest(9));
}

TEST(Table2Flippers, PaletteListsShowEachFramesColours) {
  const std::array<std::set<int>, 4> shown{{{211, 212, 213, 214},
                                            {212, 213, 214, 215, 216, 217},
                                            {213, 214, 216, 217, 218, 219},
                                            {214, 217, 219, 220}}};
  for (int frame = 0; frame < 8; ++frame) {
    std::set<int> seen;
    for (int i = 0; i < 10; ++i) {
      // Each of the 8 frames holds 10 pairs of colour and level, 20 bytes a frame; frames 4 to 7
      // use colours 10 higher, so frame 5's colour 222 has base 212, which is in shown[1], and
      // must have level 23.
      const int colour = d::flipper_palette_lists[frame * 20 + 2 * i];
      const int level = d::flipper_palette_lists[frame * 20 + 2 * i + 1];
      const int base = colour - (frame < 4 ? 0 : 10);
      EXPECT_EQ(level, shown[frame % 4].contains(base) ? 23 : 7)
          << "frame " << frame << " colour " << colour;
      seen.insert(base);
    }
    // Ten distinct base colours, so no colour is listed twice in a frame.
    EXPECT_EQ(seen.size(), 10u) << "frame " << frame;
  }
}

// Rows 3 to 396 and columns 3 to 316 keep the three-pixel look in every direction inside the
// picture.
TEST(Table2Flippers, ArtCutsThroughNoWall) {
  // Start-up clears the art; a wall on both sides of an art pixel would be left with a gap.
  for (int y = 3; y < 397; ++y)
    for (int x = 3; x < 317; ++x) {
      if (!is_flipper_art(picture_at(x, y))) continue;
      auto wall_within = [&](int dx, int dy) {
        for (int k = 1; k <= 3; ++k)
          if (is_table_wall(picture_at(x + k * dx, y + k * dy))) return true;
        return false;
      };
      EXPECT_FALSE(wall_within(1, 0) && wall_within(-1, 0)) << "(" << x << ", " << y << ")";
      EXPECT_FALSE(wall_within(0, 1) && wall_within(0, -1)) << "(" << x << ", " << y << ")";
    }
}

TEST(Table2Places, ABallFitsWhereverTheRulesPutOne) {
  const std::vector<uint8_t> p = collision_picture();
  // These are the serve place and the places TableSim's dispatch moves a ball to; every probe
  // around each top-left corner must miss the walls once start-up has cleared the art.
  const std::array<std::array<int, 2>, 6> places{
      {{201, 20}, {26, 140}, {65, 122}, {65, 126}, {14, 221}, {297, 346}}};
  for (const auto& [x, y] : places)
    for (const engine::ProbePoint& probe : engine::probe_points)
      EXPECT_FALSE(is_table_wall(p[(y + probe.dy) * engine::kPictureWidth + x + probe.dx]))
          << "ball at (" << x << ", " << y << ") probe (" << int(probe.dx) << ", " << int(probe.dy)
          << ")";
}

TEST(Table2Places, EachKickerIsReachedOnlyFromWhereTheHookExpectsIt) {
  // The hook tells kickers apart by the ball's top-left corner: below row 200 a slingshot (the
  // right one from column 140), else right of column 180 the right bumper, else an upper-left
  // bumper by colour. Every ball whose rim touches a kicker pixel must be told apart rightly.
  const std::vector<uint8_t> p = collision_picture();
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 320; ++x) {
      const uint8_t c = p[y * 320 + x];
      // Only kicker colours 208 to 210 are checked.
      if (c < 208 || c > 210) continue;
      // Pixels from row 290 down are slingshot pixels, those from column 160 the right one.
      const bool sling = y >= 290, right = x >= 160;
      for (const engine::ProbePoint& probe : engine::probe_points) {
        // The ball's top-left corner when this probe touches the pixel.
        const int bx = x - probe.dx, by = y - probe.dy;
        if (sling) {
          EXPECT_GT(by, 200) << "slingshot pixel (" << x << ", " << y << ")";
          EXPECT_EQ(bx >= 140, right) << "slingshot pixel (" << x << ", " << y << ")";
        } else {
          EXPECT_LE(by, 200) << "bumper pixel (" << x << ", " << y << ")";
          // A bumper pixel from column 235 must only be reached by corners right of column 180,
          // and any other only by corners at or left of it.
          EXPECT_EQ(bx > 180, x >= 235) << "bumper pixel (" << x << ", " << y << ")";
        }
      }
    }
}

}  // namespace
