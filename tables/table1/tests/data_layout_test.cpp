// table1's compiled data against the places, sizes, scripts and lists the rules and the engine
// rely on (the picture's colours and switch pixels are checked by the data compiler itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/physics/physics_table.h"
#include "engine/testing/art_check.h"
#include "table1_data.h"

namespace {

namespace d = table1_data;

using engine::test::sprite_word;

// Holds a sprite's first four header words read as x, y, width and height. Equality and printing
// let EXPECT_EQ compare boxes and show them in messages.
struct Box {
  int x, y, w, h;
  friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x << ", " << b.y << ") " << b.w << " x " << b.h;
}
Box linear(const uint8_t* s) {
  return {sprite_word(s, 0), sprite_word(s, 1), sprite_word(s, 2), sprite_word(s, 3)};
}
// A planar sprite's third word counts bytes per plane row: four pixels each.
Box planar(const uint8_t* s) {
  Box b = linear(s);
  b.w *= 4;
  return b;
}

// Lamp n, counted from 1, has two images at indices 2(n-1) and 2(n-1)+1. Lamp 3, for example, uses
// images 4 and 5.
const uint8_t* lamp_a(int n) { return d::lamp_images[2 * (n - 1)]; }
const uint8_t* lamp_b(int n) { return d::lamp_images[2 * (n - 1) + 1]; }

// Only image A's x and y are checked for each listed lamp; sizes and image B are not compared.
TEST(Table1Lamps, LampsStandWhereTheRulesLightThem) {
  struct Place {
    int lamp, x, y;
  };
  const Place places[] = {{1, 240, 109},  {2, 104, 40},   {3, 80, 162},  {7, 216, 163},
                          {8, 32, 299},   {9, 244, 299},  {10, 12, 288}, {11, 276, 287},
                          {40, 32, 111},  {44, 136, 375}, {45, 16, 185}, {46, 56, 300},
                          {47, 224, 300}, {48, 12, 371},  {49, 276, 373}};
  for (const Place& p : places) {
    EXPECT_EQ(planar(lamp_a(p.lamp)).x, p.x) << "lamp " << p.lamp;
    EXPECT_EQ(planar(lamp_a(p.lamp)).y, p.y) << "lamp " << p.lamp;
  }
  // Lamps 3-7 run left to right along one row of lights.
  for (int n = 4; n <= 7; ++n) EXPECT_GT(planar(lamp_a(n)).x, planar(lamp_a(n - 1)).x);
}

// Of the 60 lamp slots, only the first 49 have images, and every one of them has both an A and a B
// image. A planar width of 4 means one byte per plane row.
TEST(Table1Lamps, ImagesForLampsOneToFortyNineOnly) {
  EXPECT_EQ(d::sprite_lamp_count, 60);
  for (int n = 1; n <= 60; ++n) {
    EXPECT_EQ(lamp_a(n) != nullptr, n <= 49) << "lamp " << n;
    EXPECT_EQ(lamp_b(n) != nullptr, n <= 49) << "lamp " << n;
  }
  EXPECT_EQ(planar(lamp_a(12)), (Box{0, 0, 4, 1}));  // the panel place-holder
}

TEST(Table1Sprites, EngineSpritesHaveTheirPlacesAndSizes) {
  // A planar width of 12 is a third word of 3.
  EXPECT_EQ(planar(d::plunger), (Box{300, 361, 12, 39}));
  EXPECT_EQ(linear(d::pause_banner), (Box{64, 3, 66, 13}));
  EXPECT_EQ(sprite_word(d::locked_ball, 2), 14);
  EXPECT_EQ(sprite_word(d::locked_ball, 3), 14);
  // For the ball template, the first two words are 15 and 14, the same 15 x 14 grid that the next
  // test reads.
  EXPECT_EQ(sprite_word(d::ball_sprite_template, 0), 15);
  EXPECT_EQ(sprite_word(d::ball_sprite_template, 1), 14);
  const Box frames[] = {{76, 358, 60, 41},  {76, 358, 56, 40},  {76, 358, 60, 38},
                        {72, 358, 64, 40},  {160, 358, 64, 40}, {160, 358, 64, 40},
                        {160, 358, 64, 40}, {160, 358, 64, 40}};
  for (int f = 0; f < 8; ++f)
    EXPECT_EQ(planar(d::flipper_frames[f]), frames[f]) << "flipper frame " << f;
  for (const uint8_t* digit : d::score_digits) EXPECT_EQ(planar(digit), (Box{0, 0, 12, 17}));
}

TEST(Table1Sprites, BallIsShadedInTheGreysWithTransparentCorners) {
  // Pixels start 4 bytes into the template, one byte each, 15 per row for 14 rows. The corner
  // indices are 0, 14, 195 and 209.
  const uint8_t* pixels = d::ball_sprite_template + 4;
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[14], 0);
  EXPECT_EQ(pixels[13 * 15], 0);
  EXPECT_EQ(pixels[13 * 15 + 14], 0);
  int lightest = 0;
  for (int i = 0; i < 15 * 14; ++i) {
    EXPECT_LE(pixels[i], 45);
    // The lightest pixel is taken to be the smallest non-zero value, and ties keep the first one
    // found. Index 0 can mean "none yet" because that corner must itself be 0.
    if (pixels[i] != 0 && (lightest == 0 || pixels[i] < pixels[lightest])) lightest = i;
  }
  // Column is lightest % 15 and row is lightest / 15.
  EXPECT_LT(lightest % 15, 7);  // the light spot is up and to the left
  EXPECT_LT(lightest / 15, 7);
}

TEST(Table1Flippers, PaletteListsAreTheEnginesShownAndHiddenLevels) {
  // Each of the 8 frames holds 10 pairs of index and level, 20 bytes per frame. Frame 2's pair 3,
  // for example, sits at bytes 46 and 47.
  const engine::FlipperPaletteLists lists = engine::make_flipper_palette_lists(23, 8);
  for (int f = 0; f < 8; ++f)
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(d::flipper_palette_lists[20 * f + 2 * i], lists[f][i].index) << f << " " << i;
      EXPECT_EQ(d::flipper_palette_lists[20 * f + 2 * i + 1], lists[f][i].level) << f << " " << i;
    }
}

TEST(Table1Palette, FlashEntriesStartDim) {
  // The palette has 3 bytes per entry. Only the top six bits of each component are compared: 8 for
  // entries 0x90 and 0x9F, and 1 for entry 0.
  for (const int entry : {0x90, 0x9F})
    for (int c = 0; c < 3; ++c) EXPECT_EQ(d::palette[3 * entry + c] >> 2, 8) << entry;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(d::palette[c] >> 2, 1);
}

// The engine writes "BALL" in entry 0x35 and "PLAYER" in 0x33 on the panel body 0x2F.
TEST(Table1Palette, StatusLineCaptionsStandOutFromThePanel) {
  const auto luma = [](int entry) {
    const uint8_t* c = &d::palette[3 * entry];
    // Uses the 299/587/114 luma weights in thousandths, with integer division.
    return (299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000;
  };
  for (const int caption : {0x33, 0x35}) EXPECT_GE(luma(caption) - luma(0x2F), 120) << caption;
  // The two captions must also differ from each other in colour.
  EXPECT_NE(std::memcmp(&d::palette[3 * 0x33], &d::palette[3 * 0x35], 3), 0);
}

TEST(Table1Animations, CrystalFrames) {
  const int face_rows[] = {44, 37, 38, 30, 15, 15, 39};
  // Frames 0 to 6 share their place and width and differ only in height. Messages count frames
  // from 1.
  for (int f = 0; f < 7; ++f)
    EXPECT_EQ(linear(d::crystal_frames[f]), (Box{69, 10, 33, face_rows[f]})) << f + 1;
  EXPECT_EQ(linear(d::crystal_frames[7]), (Box{69, 10, 34, 45}));
  // Slot 8 is empty.
  EXPECT_EQ(d::crystal_frames[8], nullptr);
  // Frames 9 to 15 are checked only for their place and for width and height ranges.
  for (int f = 9; f < 16; ++f) {
    const Box b = linear(d::crystal_frames[f]);
    EXPECT_EQ(b.x, 123) << f + 1;
    EXPECT_EQ(b.y, 2) << f + 1;
    EXPECT_TRUE(b.w >= 65 && b.w <= 122 && b.h >= 12 && b.h <= 22) << f + 1 << ": " << b;
  }
  EXPECT_EQ(linear(d::crystal_frames[16]), (Box{123, 2, 122, 32}));
  EXPECT_EQ(linear(d::crystal_frames[17]), (Box{48, 72, 1, 3}));
}

TEST(Table1Animations, BookFrames) {
  for (int f = 0; f < 10; ++f) {
    // Book frames 0 to 9 share their place and width of 40 and may be 22 to 24 rows high.
    const Box b = planar(d::book_frames[f]);
    EXPECT_TRUE(b.x == 244 && b.y == 171 && b.w == 40 && b.h >= 22 && b.h <= 24)
        << f + 1 << ": " << b;
  }
  EXPECT_EQ(planar(d::book_frames[10]), (Box{232, 171, 88, 24}));
  // Frames 11 to 16 stay at x 232 and may be narrower or lower than the full 88 x 24 box of frames
  // 10 and 17.
  for (int f = 11; f < 17; ++f) {
    const Box b = planar(d::book_frames[f]);
    EXPECT_TRUE(b.x == 232 && b.y >= 171 && b.y <= 178 && b.w >= 68 && b.w <= 88 && b.h >= 11 &&
                b.h <= 24)
        << f + 1 << ": " << b;
  }
  EXPECT_EQ(planar(d::book_frames[17]), (Box{232, 171, 88, 24}));
  EXPECT_EQ(planar(d::book_frames[18]), (Box{48, 72, 4, 1}));
}

TEST(Table1Animations, BonepileFrames) {
  const Box boxes[] = {{200, 48, 44, 50},  {200, 48, 44, 50},  {184, 119, 32, 16},
                       {184, 119, 32, 16}, {164, 101, 76, 17}, {164, 101, 76, 17}};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(planar(d::bonepile_frames[f]), boxes[f]) << f + 1;
  // Frames 6 to 13 share one 8 x 10 box. Each frame from 6 to 11 must be a different image from
  // the next.
  for (int f = 6; f < 14; ++f)
    EXPECT_EQ(planar(d::bonepile_frames[f]), (Box{168, 104, 8, 10})) << f + 1;
  // The digits 2, 3, 4, 5, 6, 7, 7, 7: the last three frames are one image.
  EXPECT_EQ(d::bonepile_frames[12], d::bonepile_frames[11]);
  EXPECT_EQ(d::bonepile_frames[13], d::bonepile_frames[11]);
  for (int f = 6; f < 11; ++f) EXPECT_NE(d::bonepile_frames[f], d::bonepile_frames[f + 1]);
  EXPECT_EQ(planar(d::bonepile_frames[14]), (Box{92, 129, 128, 33}));
  // Slot 15 is empty, between two frames with the same box.
  EXPECT_EQ(d::bonepile_frames[15], nullptr);
  EXPECT_EQ(planar(d::bonepile_frames[16]), (Box{92, 129, 128, 33}));
  EXPECT_EQ(planar(d::bonepile_frames[17]), (Box{48, 72, 4, 3}));
}

// Builds expected scripts from pieces: repeat makes a run of one value, and join appends the parts
// in order.
std::vector<int> repeat(int value, int times) { return std::vector<int>(size_t(times), value); }
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// The array's length N comes from its type, so the whole script is compared, including its final
// -1.
template <size_t N>
std::vector<int> script(const int16_t (&s)[N]) {
  return std::vector<int>(s, s + N);
}

// Slots the playing routine fills are stored as 0.
TEST(Table1Animations, Scripts) {
  // The crystal script is 32 listed values, nine 18s, then 17, 8 and -1: 44 entries in all.
  EXPECT_EQ(script(d::crystal_script),
            join({{1, 0,  -2, 1,  18, 18, 3, 18, 2, 18, 1, 18, 4,  18, 1,  18,
                   2, 18, 1,  18, 6,  18, 1, 18, 5, 18, 7, 18, 18, 18, 18, 1},
                  repeat(18, 9),
                  {17, 8, -1}}));
  const std::vector<int> turn{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  // The book script repeats the 11-step turn four times, with a run of 19s between turns, then a
  // 15-long run of 19s before 18 and -1.
  EXPECT_EQ(script(d::book_script), join({turn,
                                          {19, 19, 19},
                                          turn,
                                          {19, 19, 19},
                                          turn,
                                          {19, 19, 19},
                                          turn,
                                          {19, 11, 0},
                                          repeat(19, 15),
                                          {18, -1}}));
  EXPECT_EQ(script(d::bonepile_script_2), join({{15}, repeat(18, 11), {17, -1}}));
  EXPECT_EQ(script(d::bonepile_script_3),
            join({{1}, repeat(18, 5), {5, 0}, repeat(18, 5), {0}, repeat(18, 9), {2, 4, 6, -1}}));
}

// The curve is 54 rising values from 10 to 63, 26 at 63, and 20 falling from 62 to 43: 100 values
// in all.
TEST(Table1Animations, LightningCurveRisesHoldsAndFades) {
  std::vector<int> expected;
  for (int v = 10; v <= 63; ++v) expected.push_back(v);
  for (int i = 0; i < 26; ++i) expected.push_back(63);
  for (int v = 62; v >= 43; --v) expected.push_back(v);
  EXPECT_EQ(
      std::vector<int>(d::crystal_brightness, d::crystal_brightness + sizeof d::crystal_brightness),
      expected);
}

// Copies an effect's list up to, but not including, the 0xFFFF end mark. Nothing bounds the scan,
// so it needs that mark; the next test checks that every effect has one inside its storage.
std::vector<uint16_t> speaker_list(int effect) {
  std::vector<uint16_t> out;
  for (const uint16_t* p = d::speaker_tables[effect]; *p != 0xFFFF; ++p) out.push_back(*p);
  return out;
}

TEST(Table1Sounds, SpeakerListsGivenForTheTable) {
  EXPECT_EQ(speaker_list(0),
            (std::vector<uint16_t>{5000, 5500, 5000, 4700, 4500, 4400, 4350, 4325, 4310, 4305}));
  EXPECT_EQ(speaker_list(1), (std::vector<uint16_t>{120, 140, 160, 180, 200}));
  EXPECT_EQ(speaker_list(4), (std::vector<uint16_t>{8000, 9000, 8000, 9000}));
  EXPECT_EQ(speaker_list(6), (std::vector<uint16_t>{4000, 3000, 2000, 3000, 4000, 3000, 2000, 1000,
                                                    900, 800, 700, 600}));
  // Effect 3 must be 100, 255, 255 followed by exactly effect 5's list.
  std::vector<uint16_t> three{100, 255, 255};
  const std::vector<uint16_t> five = speaker_list(5);
  three.insert(three.end(), five.begin(), five.end());
  EXPECT_EQ(speaker_list(3), three);
}

TEST(Table1Sounds, EveryEffectEndsWithinTheStorageAndNoneIsLongerThanEighty) {
  // Unlike speaker_list, this scan stops at the end of the storage, so a missing end mark fails
  // the ASSERT instead of reading past it.
  const uint16_t* end = d::speaker_storage + sizeof d::speaker_storage / sizeof *d::speaker_storage;
  size_t longest = 0;
  for (int e = 0; e < 25; ++e) {
    ASSERT_NE(d::speaker_tables[e], nullptr) << e;
    const uint16_t* p = d::speaker_tables[e];
    while (p < end && *p != 0xFFFF) ++p;
    ASSERT_LT(p, end) << "effect " << e << " runs off its storage";
    EXPECT_GT(p - d::speaker_tables[e], 0) << "effect " << e << " is silent";
    longest = std::max(longest, size_t(p - d::speaker_tables[e]));
  }
  // The longest effect must be exactly 80 values, not just at most 80.
  EXPECT_EQ(longest, 80u);
}

}  // namespace
