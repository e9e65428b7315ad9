// table5's compiled data against the places, sizes and lists the rules and the engine rely on
// (the picture's colours and switch pixels are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/picture.h"
#include "engine/testing/art_check.h"
#include "engine/testing/lamp_table_check.h"
#include "graphics/graphics_table.h"
#include "table5_data.h"
#include "tables/table5/rows.h"
#include "tables/table5/tests/data_table_sim.h"

namespace table5::test {
namespace {

namespace d = table5_data;

using engine::test::sprite_word;

bool solid(uint8_t c) { return c >= 207 && c <= 239 && !(c >= 211 && c <= 230); }

// No wall under the ball's 15 x 14 rectangle at (x, y), in the collision copy with the gate.
::testing::AssertionResult ball_fits(const std::vector<uint8_t>& pic, int x, int y) {
  for (int r = 0; r < 14; ++r)
    for (int k = 0; k < 15; ++k)
      if (solid(pic[(y + r) * 320 + x + k]))
        return ::testing::AssertionFailure() << "wall at (" << x + k << ", " << y + r << ")";
  return ::testing::AssertionSuccess();
}

TEST(Table5Places, BallFitsWhereverTheRulesPutOne) {
  const Point places[] = {{297, 346}, {298, 351}, {296, 351}, {49, 222}, {47, 222}};
  for (const Gate gate : {Gate::kClosed, Gate::kOpen}) {
    const std::vector<uint8_t> pic = picture_with_gate(gate);
    for (const Point p : places)
      EXPECT_TRUE(ball_fits(pic, p.x, p.y)) << "(" << p.x << ", " << p.y << ")";
  }
}

// The lane test takes any ball at x 290 or more and y 340 or more for the plunger's: only the
// plunger lane holds such balls.
TEST(Table5Places, OnlyThePlungerLaneHoldsABallAtTheLaneTestsPlace) {
  const std::vector<uint8_t> pic = picture_with_gate(Gate::kClosed);
  for (int y = 340; y <= 385; ++y)
    for (int x = 290; x <= 305; ++x)
      if (ball_fits(pic, x, y)) {
        EXPECT_GE(x, 296) << "a ball fits at (" << x << ", " << y << ")";
      }
}

// The gate's pixel lists: the diagonal from (283, 304) to (298, 319), the vertical at x 297
// from row 295 to 319; written as pairs they cover x 283-299 and 297-298. Nothing else stands
// there: closed, the picture holds the vertical's wall and a free diagonal.
TEST(Table5OutlaneGate, PixelListsCoverTheGateAndNothingElseIsAWallThere) {
  constexpr int kLowerHalf = 200 * 320;
  ASSERT_EQ(d::outlane_gate_diagonal[0], 16);
  ASSERT_EQ(d::outlane_gate_vertical[0], 25);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(kLowerHalf + d::outlane_gate_diagonal[1 + i], (304 + i) * 320 + 283 + i)
        << "point " << i;
  for (int i = 0; i < 25; ++i)
    EXPECT_EQ(kLowerHalf + d::outlane_gate_vertical[1 + i], (295 + i) * 320 + 297);
  for (int y = 295; y <= 319; ++y)
    for (int x = 283; x <= 299; ++x) {
      const bool vertical = x >= 297 && x <= 298;
      const bool diagonal = y >= 304 && (x == y - 21 || x == y - 20);
      const uint8_t c = d::picture[y * 320 + x];
      if (vertical) EXPECT_EQ(c, 0xED) << "(" << x << ", " << y << ")";
      else
        EXPECT_FALSE(solid(c) || c >= 192)
            << "(" << x << ", " << y << ") is " << int(c) << (diagonal ? " on the diagonal" : "");
    }
}

// The kicker hook tells the kickers by the ball's y: a ball touching an upper pop bumper lies
// above row 129, one touching the lower bumper at rows 129-200, one touching a slingshot below
// row 200. A ball touching a kicker pixel at row r has its y in r - 13 .. r.
TEST(Table5Kickers, TheBallsHeightTellsTheKickersApart) {
  int upper_last = 0, lower_first = 400, lower_last = 0, sling_first = 400;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 320; ++x) {
      const uint8_t c = d::picture[y * 320 + x];
      if (c == 208 || (c == 209 && y < 129)) upper_last = std::max(upper_last, y);
      if (c == 209 && y >= 129)
        lower_first = std::min(lower_first, y), lower_last = std::max(lower_last, y);
      if (c == 210) sling_first = std::min(sling_first, y);
      EXPECT_NE(c, 207) << "(" << x << ", " << y << ")";
    }
  EXPECT_LT(upper_last, 129);
  EXPECT_GE(lower_first - 13, 129);
  EXPECT_LE(lower_last, 200);
  EXPECT_GT(sling_first - 13, 200);
}

TEST(Table5Flippers, FramesStandWhereTheEngineDrawsThem) {
  engine::test::expect_frames_and_plunger(d::flipper_frames, 8, d::plunger, 366,
                                          table5::rows().graphics);
}

TEST(Table5Lamps, LampsStandWhereTheRulesLightThem) {
  const struct {
    int lamp, x, y;
  } places[] = {{1, 68, 82},    {2, 92, 82},    {3, 116, 82},   {4, 140, 82}, {5, 32, 137},
                {6, 68, 134},   {7, 96, 120},   {8, 112, 100},  {9, 4, 140},  {10, 4, 184},
                {11, 196, 115}, {26, 276, 136}, {27, 272, 168}, {28, 0, 210}, {29, 136, 378},
                {43, 276, 293}, {48, 36, 94},   {49, 148, 92},  {50, 88, 146}};
  EXPECT_EQ(d::sprite_lamp_count, 50);
  for (int n = 1; n <= 50; ++n) {
    ASSERT_NE(d::lamp_images[2 * (n - 1)], nullptr) << "lamp " << n;
    ASSERT_NE(d::lamp_images[2 * (n - 1) + 1], nullptr) << "lamp " << n;
  }
  for (const auto& p : places) {
    EXPECT_EQ(sprite_word(d::lamp_images[2 * (p.lamp - 1)], 0), p.x) << "lamp " << p.lamp;
    EXPECT_EQ(sprite_word(d::lamp_images[2 * (p.lamp - 1)], 1), p.y) << "lamp " << p.lamp;
  }
  for (int k = 0; k < 9; ++k) {  // the bonus ladder, 1 at the bottom
    EXPECT_EQ(sprite_word(d::lamp_images[2 * (29 + k)], 0), 140) << "ladder " << k + 1;
    EXPECT_EQ(sprite_word(d::lamp_images[2 * (29 + k)], 1), 353 - 18 * k) << "ladder " << k + 1;
  }
}

TEST(Table5Lamps, LampTablesHoldEightyTwoLampsAndTheirStartStates) {
  engine::test::expect_lamp_tables_framed(d::attract_lamp_table, d::start_lamp_table, 82);
  for (const uint8_t* t : {d::attract_lamp_table, d::start_lamp_table})
    for (int n = 58; n <= 82; ++n) EXPECT_EQ(t[n], 0) << "lamp " << n;
  EXPECT_EQ(d::start_lamp_table[5], 2);   // bumper value 100
  EXPECT_EQ(d::start_lamp_table[43], 0);  // the gate's lamp, set by the start-up
  for (int n = 51; n <= 57; ++n) {
    EXPECT_EQ(d::start_lamp_table[n], 0xFD) << "pool ball " << n - 50;
    EXPECT_EQ(d::attract_lamp_table[n], 10 + 5 * (n - 51)) << "pool ball " << n - 50;
  }
}

TEST(Table5Sprites, EngineSpritesHaveTheirSizes) {
  EXPECT_TRUE(engine::test::engine_sprites_sized(d::pause_banner, d::locked_ball, d::score_digits));
  for (int e = 0; e < 25; ++e) EXPECT_NE(d::speaker_tables[e], nullptr) << "effect " << e;
  // The numerals' palette entries start out, as the pool balls' lamps do.
  for (int c = 0xA0; c <= 0xA6; ++c) EXPECT_EQ(d::palette[3 * c + 1], 12) << "entry " << c;
}

}  // namespace
}  // namespace table5::test
