/*
 * Builds the standard rows and the later tables' rows of GraphicsTable: palette-lamp colour rules
 * filled by lamp range, flipper frame boxes, and the later tables' changed flags and sprite-lamp
 * count. A table program can compose its own rows from these helpers.
 */
#include "graphics/graphics_table.h"

namespace gfx {

void fill_palette_lamps(PaletteLampTable& t, int first_lamp, int last_lamp, PaletteLampEntry e) {
  // Lamp n goes into entry n − 51 (e.g. lamp 67 into entry 16). Both ends are inclusive, so ranges
  // must stay within lamps 51..82.
  for (int n = first_lamp; n <= last_lamp; ++n) t[size_t(n - kFirstPaletteLampEntry)] = e;
}

void fill_standard_upper_lamps(PaletteLampTable& t) {
  fill_palette_lamps(t, 67, 67, {0, 0, 0, 0});
  fill_palette_lamps(t, 68, 68, {1, 1, 6, 0});
  fill_palette_lamps(t, 69, 69, {1, 1, 1, 1});
  fill_palette_lamps(t, 70, 70, {0, 8, 0, 1});
  fill_palette_lamps(t, 71, 71, {5, 0, 5, 1});
  fill_palette_lamps(t, 72, 72, {4, 5, 0, 1});
  fill_palette_lamps(t, 73, 73, {1, 1, 1, 0});
  fill_palette_lamps(t, 74, 74, {2, 5, 0, 1});
  fill_palette_lamps(t, 75, 75, {6, 7, 0, 0});
  fill_palette_lamps(t, 76, 76, {3, 4, 1, 0});
  fill_palette_lamps(t, 77, 81, {1, 2, 3, 1});
  fill_palette_lamps(t, 82, 82, {0, 0, 0, 0});
}

void fill_later_lower_lamps(PaletteLampTable& t) {
  fill_palette_lamps(t, 51, 52, {1, 1, 1, 0});
  fill_palette_lamps(t, 53, 53, {0, 5, 0, 1});
  fill_palette_lamps(t, 54, 58, {0, 8, 8, 1});
  fill_palette_lamps(t, 59, 66, {3, 3, 1, 0});
}

FlipperFrameBoxes lower_flipper_frames(SpriteBox left, SpriteBox right) {
  FlipperFrameBoxes f{};
  // Only frames 0-7 are set; frames 8-11 stay zero boxes.
  for (int i = 0; i < 4; ++i) {
    f[size_t(i)] = left;
    f[size_t(i + 4)] = right;
  }
  return f;
}

PaletteLampTable standard_palette_lamps() {
  PaletteLampTable t{};
  // Entries for lamps 51-60 stay all-zero rules; with the default 60 sprite lamps, those numbers
  // are sprite lamps.
  fill_palette_lamps(t, 61, 66, {3, 3, 1, 0});
  fill_standard_upper_lamps(t);
  return t;
}

FlipperFrameBoxes standard_flipper_frames() {
  // Frame 0 and all right frames keep the shared sizes. Left frames 1-3 then get their own boxes,
  // with frame 3 at x 72 instead of 76.
  FlipperFrameBoxes f = lower_flipper_frames({76, 358, 15, 41}, {160, 358, 16, 40});
  f[1] = {76, 358, 14, 40};
  f[2] = {76, 358, 15, 38};
  f[3] = {72, 358, 16, 40};
  return f;
}

GraphicsTable later_graphics_rows() {
  GraphicsTable t;
  // Only these three fields differ from the standard rows. Palette rules for lamps 51-60 stay zero
  // here; fill_later_lower_lamps gives lamps 51-66 the later colours.
  t.mask_start_address = true;
  t.enable_interrupts_on_return = true;
  t.sprite_lamps = 50;
  return t;
}

}  // namespace gfx
