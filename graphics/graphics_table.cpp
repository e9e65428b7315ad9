#include "graphics/graphics_table.h"

namespace gfx {
namespace {

void fill(PaletteLampTable& t, int first_lamp, int last_lamp, PaletteLampEntry e) {
  for (int n = first_lamp; n <= last_lamp; ++n) t[n - kFirstPaletteLampEntry] = e;
}

// Lamps 67 to 82 as table1 has them; tables 2, 5 and 7 share them.
void fill_upper_lamps_as_table1(PaletteLampTable& t) {
  fill(t, 67, 67, {0, 0, 0, 0});
  fill(t, 68, 68, {1, 1, 6, 0});
  fill(t, 69, 69, {1, 1, 1, 1});
  fill(t, 70, 70, {0, 8, 0, 1});
  fill(t, 71, 71, {5, 0, 5, 1});
  fill(t, 72, 72, {4, 5, 0, 1});
  fill(t, 73, 73, {1, 1, 1, 0});
  fill(t, 74, 74, {2, 5, 0, 1});
  fill(t, 75, 75, {6, 7, 0, 0});
  fill(t, 76, 76, {3, 4, 1, 0});
  fill(t, 77, 81, {1, 2, 3, 1});
  fill(t, 82, 82, {0, 0, 0, 0});
}

// Lamps 51 to 66 as table2 has them; table6 and table7 share them.
void fill_lower_lamps_as_table2(PaletteLampTable& t) {
  fill(t, 51, 52, {1, 1, 1, 0});
  fill(t, 53, 53, {0, 5, 0, 1});
  fill(t, 54, 58, {0, 8, 8, 1});
  fill(t, 59, 66, {3, 3, 1, 0});
}

PaletteLampTable table2_palette_lamps() {
  PaletteLampTable t{};
  fill_lower_lamps_as_table2(t);
  fill_upper_lamps_as_table1(t);
  return t;
}

// Left frames 0-3 and right frames 4-7, all the same size.
FlipperFrameBoxes lower_frames(SpriteBox left, SpriteBox right) {
  FlipperFrameBoxes f{};
  for (int i = 0; i < 4; ++i) {
    f[i] = left;
    f[i + 4] = right;
  }
  return f;
}

// Tables 2 to 7 mask the start address and return from the panel routines with interrupts on.
GraphicsTable later_table() {
  GraphicsTable t;
  t.mask_start_address = true;
  t.enable_interrupts_on_return = true;
  t.sprite_lamps = 50;
  return t;
}

GraphicsTable table2() {
  GraphicsTable t = later_table();
  t.flipper_frame_count = 12;
  t.flipper_frames = lower_frames({72, 358, 16, 39}, {160, 358, 15, 39});
  t.flipper_frames[8] = {232, 89, 12, 32};
  t.flipper_frames[9] = {232, 87, 12, 34};
  t.flipper_frames[10] = {232, 88, 12, 33};
  t.flipper_frames[11] = {232, 88, 12, 33};
  t.palette_lamps = table2_palette_lamps();
  return t;
}

GraphicsTable table3() {
  GraphicsTable t = later_table();
  t.plunger = {304, 0, 1, 36};
  t.flipper_frame_count = 12;
  t.flipper_frames = lower_frames({72, 354, 16, 39}, {160, 354, 15, 39});
  t.flipper_frames[0] = {76, 354, 15, 39};
  t.flipper_frames[7] = {160, 354, 16, 39};
  t.flipper_frames[8] = t.flipper_frames[9] = {244, 208, 9, 28};
  t.flipper_frames[10] = t.flipper_frames[11] = {244, 209, 9, 26};
  t.palette_lamps = {};  // its LampTable ends after lamp 50
  return t;
}

GraphicsTable table4() {
  GraphicsTable t = later_table();
  t.plunger = {304, 0, 3, 32};
  t.plunger_limit = {5, 100};
  t.blit_cap = {25, 150};
  t.flipper_frames = lower_frames({76, 358, 16, 39}, {164, 358, 16, 39});
  t.flipper_limit = {20, 100};
  t.ball_fixed_size = true;
  t.bright_rule = BrightRule::kEntryBytes;
  t.palette_lamp_colours = 0xB0;
  t.palette_lamps = {};
  fill(t.palette_lamps, 51, 66, {1, 1, 0, 1});
  t.score_digits = 8;
  return t;
}

GraphicsTable table5() {
  GraphicsTable t = later_table();
  t.plunger = {304, 0, 3, 34};
  t.flipper_frames = lower_frames({76, 358, 15, 39}, {164, 358, 15, 39});
  t.flipper_frames[3] = {72, 358, 16, 39};
  t.flipper_frames[7] = {164, 358, 16, 39};
  t.palette_lamps = {};
  fill(t.palette_lamps, 51, 52, {1, 1, 0, 0});
  fill(t.palette_lamps, 53, 58, {1, 1, 0, 1});
  fill(t.palette_lamps, 59, 63, {1, 1, 0, 0});
  fill(t.palette_lamps, 64, 66, {3, 3, 1, 0});
  fill_upper_lamps_as_table1(t.palette_lamps);
  t.score_digits = 6;
  return t;
}

GraphicsTable table6() {
  GraphicsTable t = later_table();
  t.plunger = {300, 0, 3, 37};
  t.flipper_frames = lower_frames({72, 358, 16, 39}, {156, 358, 16, 39});
  t.flipper_limit = {20, 50};
  t.palette_lamps = {};
  fill_lower_lamps_as_table2(t.palette_lamps);
  fill(t.palette_lamps, 67, 67, {0, 0, 0, 1});
  fill(t.palette_lamps, 68, 68, {1, 1, 1, 1});
  fill(t.palette_lamps, 69, 69, {1, 0, 0, 1});
  fill(t.palette_lamps, 70, 70, {2, 1, 1, 1});
  fill(t.palette_lamps, 71, 71, {0, 1, 1, 1});
  fill(t.palette_lamps, 72, 72, {1, 2, 2, 1});
  fill(t.palette_lamps, 73, 73, {2, 1, 0, 1});
  fill(t.palette_lamps, 74, 74, {3, 2, 1, 1});
  fill(t.palette_lamps, 75, 79, {2, 2, 0, 0});
  fill(t.palette_lamps, 80, 82, {0, 1, 2, 1});
  t.score_digits = 6;
  return t;
}

GraphicsTable table7() {
  GraphicsTable t = later_table();
  t.flipper_frames = lower_frames({72, 358, 16, 39}, {160, 358, 16, 39});
  t.palette_lamps = table2_palette_lamps();
  return t;
}

}  // namespace

PaletteLampTable table1_palette_lamps() {
  PaletteLampTable t{};
  fill(t, 61, 66, {3, 3, 1, 0});
  fill_upper_lamps_as_table1(t);
  return t;
}

FlipperFrameBoxes table1_flipper_frames() {
  FlipperFrameBoxes f = lower_frames({76, 358, 15, 41}, {160, 358, 16, 40});
  f[1] = {76, 358, 14, 40};
  f[2] = {76, 358, 15, 38};
  f[3] = {72, 358, 16, 40};
  return f;
}

GraphicsTable graphics_table_for(int table_number) {
  switch (table_number) {
    case 2: return table2();
    case 3: return table3();
    case 4: return table4();
    case 5: return table5();
    case 6: return table6();
    case 7: return table7();
    default: return GraphicsTable{};
  }
}

}  // namespace gfx
