/*
 * Tests PhysicsTable defaults, make_flipper_palette_lists and flipper_dac_colour against the rows
 * returned by tables::rows_of. A default-built table must match table 1's params and palette
 * lists. For each of eight frames, the lists must hold all ten indexes, with the frame's shown
 * ones at one level and the rest at the other. Each table's shown and hidden levels are then
 * turned into a colour through a synthetic DAC palette.
 */
#include "engine/physics/physics_table.h"

#include <gtest/gtest.h>

#include "engine/physics/flipper_palette.h"
#include "tables/registry.h"

namespace engine {
namespace {

TEST(PhysicsTable, DefaultIsTableOne) {
  const PhysicsTable plain;
  const PhysicsTable one = tables::rows_of(1).physics;
  EXPECT_EQ(plain.default_params, one.default_params);
  EXPECT_EQ(plain.default_params, (PhysicsParams{15, 15, 3, 4, 6, 2, 5, 4, 4, 4}));
  for (int frame = 0; frame < 8; ++frame)
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(plain.flipper_palette_lists[frame][i].index,
                one.flipper_palette_lists[frame][i].index);
      EXPECT_EQ(plain.flipper_palette_lists[frame][i].level,
                one.flipper_palette_lists[frame][i].level);
    }
}

TEST(PhysicsTable, PaletteListsShowEachFramesIndexes) {
  // Shown level 23 and hidden level 8. Frames 4 to 7 use indexes 10 higher than frames 0 to 3, and
  // side_step removes that offset before comparing.
  const FlipperPaletteLists lists = make_flipper_palette_lists(23, 8);
  // Shown indexes in list order for frames 0 to 3, which frames 4 to 7 repeat after the step.
  const std::vector<int> shown[4] = {{211, 212, 213, 214},
                                     {212, 213, 214, 215, 216, 217},
                                     {213, 214, 216, 217, 218, 219},
                                     {220, 219, 217, 214}};
  for (int frame = 0; frame < 8; ++frame) {
    const int side_step = frame >= 4 ? 10 : 0;
    std::vector<int> seen_shown, all;
    for (const FlipperPalettePair& pair : lists[frame]) {
      all.push_back(pair.index - side_step);
      if (pair.level == 23) seen_shown.push_back(pair.index - side_step);
      else EXPECT_EQ(pair.level, 8);
    }
    EXPECT_EQ(seen_shown, shown[frame % 4]) << frame;
    // After sorting, every frame must hold 211 to 220 exactly once, so no index is missing or
    // repeated.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{211, 212, 213, 214, 215, 216, 217, 218, 219, 220})) << frame;
  }
}

TEST(PhysicsTable, FlipperDacColourPerTable) {
  // Channel c of entry i holds (i + c) % 64, so a result with rising channels, as for tables 4 and
  // 6, was read from a DAC entry. Equal channels, as for tables 1, 3 and 5, cannot come from any
  // entry.
  DacPalette dac{};
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c) dac[3 * i + c] = static_cast<uint8_t>((i + c) % 64);
  struct Case {
    int table;
    bool shown;
    Rgb want;
  };
  const Case cases[] = {
      {1, true, {23, 23, 23}}, {1, false, {8, 8, 8}},
      {2, true, {16, 16, 16}}, {2, false, {0, 0, 7}},
      {3, true, {32, 32, 32}}, {3, false, {0, 0, 8}},
      {4, true, {25, 26, 27}}, {4, false, {94 % 64, 95 % 64, 96 % 64}},
      {5, true, {32, 32, 32}}, {5, false, {0, 10, 0}},
      {6, true, {24, 25, 26}}, {6, false, {106 % 64, 107 % 64, 108 % 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.table << (c.shown ? " shown" : " hidden"));
    const PhysicsTable t = tables::rows_of(c.table).physics;
    const uint8_t level = c.shown ? t.flipper_palette.shown_level : t.flipper_palette.hidden_level;
    // For every listed table, frame 0's first pair carries the shown level and its last pair the
    // hidden level.
    EXPECT_EQ(t.flipper_palette_lists[0][c.shown ? 0 : 9].level, level);
    EXPECT_EQ(flipper_dac_colour(dac, t.flipper_palette, level), c.want);
  }
}

}  // namespace
}  // namespace engine
