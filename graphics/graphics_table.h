// How table programs differ in the graphics module, as data one table program states: sprite
// geometry and the limits its drawing routines apply, the lamp split and palette-lamp colours,
// the score digits shown, interrupt masking, and the table's own art. A default-constructed
// GraphicsTable holds the standard rows; each table builds its own from them (or from the later
// tables' rows) and fills in its art.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace gfx {

// A sprite's bytes in the stored form (PlanarSprite or LinearSprite, header words included).
using SpriteBytes = std::span<const uint8_t>;

// The two images of one sprite lamp.
struct LampImages {
  SpriteBytes a;
  SpriteBytes b;
};

// The table's own pictures that the module draws.
struct GraphicsArt {
  SpriteBytes plunger;                          // PlanarSprite; its y word is ignored
  SpriteBytes pause_banner;                     // LinearSprite at (64, 3), 66 x 13
  SpriteBytes locked_ball;                      // LinearSprite, 14 x 14; x and y not read
  std::span<const SpriteBytes> flipper_frames;  // PlanarSprites, frame 0 first
  std::span<const SpriteBytes> digits;          // PlanarSprites 0-9, then the blank (3 x 17)
  std::span<const LampImages> lamp_images;      // sprite lamp n at index n - 1
};

// Placement and size of a planar sprite: x, y, bytes per plane row, rows.
struct SpriteBox {
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t bytes_per_plane = 0;
  uint16_t rows = 0;
  friend constexpr bool operator==(const SpriteBox&, const SpriteBox&) = default;
};

// Largest planar sprite a routine accepts (bytes per plane row, rows).
struct SpriteLimit {
  uint16_t bytes_per_plane = 0xFFFF;
  uint16_t rows = 0xFFFF;
};

// One palette lamp's colour rule: the level is shifted right per channel; mode 1 keeps the
// first half of the glow dark.
struct PaletteLampEntry {
  uint8_t red_shift = 0;
  uint8_t green_shift = 0;
  uint8_t blue_shift = 0;
  uint8_t mode = 0;
  friend constexpr bool operator==(const PaletteLampEntry&, const PaletteLampEntry&) = default;
};

// What a palette lamp's bright state (0xFE) writes to its DAC entry.
enum class BrightRule : uint8_t {
  kShifted254,  // 254 >> (shift + 1) per channel
  kEntryBytes,  // the entry's three shift bytes themselves
};

constexpr int kFirstPaletteLampEntry = 51;  // palette lamp n uses entry n - 51
constexpr int kPaletteLampEntries = 32;
using PaletteLampTable = std::array<PaletteLampEntry, kPaletteLampEntries>;

constexpr int kMaxFlipperFrames = 12;
using FlipperFrameBoxes = std::array<SpriteBox, kMaxFlipperFrames>;

PaletteLampTable standard_palette_lamps();
FlipperFrameBoxes standard_flipper_frames();
// Palette lamps first_lamp..last_lamp get the rule `e`.
void fill_palette_lamps(PaletteLampTable& t, int first_lamp, int last_lamp, PaletteLampEntry e);
// Lamps 67 to 82 as the standard rows have them.
void fill_standard_upper_lamps(PaletteLampTable& t);
// Lamps 51 to 66 in the later tables' common colours: white, green, cyan, then amber.
void fill_later_lower_lamps(PaletteLampTable& t);
// Left frames 0-3 and right frames 4-7, all the same size.
FlipperFrameBoxes lower_flipper_frames(SpriteBox left, SpriteBox right);

struct GraphicsTable {
  // Video: the start-address writes of set_view_and_flip and select_draw_page run with
  // interrupts masked.
  bool mask_start_address = false;
  // clear_panel, clear_status_area, clear_panel_cells, draw_score_digit, draw_pause_banner and
  // draw_locked_ball return with interrupts enabled.
  bool enable_interrupts_on_return = false;

  // Sprites.
  SpriteBox plunger{300, 0, 3, 39};  // y is set by each draw_plunger call
  SpriteLimit plunger_limit{};       // a larger plunger is not drawn
  SpriteLimit blit_cap{};            // blit_sprite draws at most this much
  uint8_t flipper_frame_count = 8;   // frames above the last draw the last
  FlipperFrameBoxes flipper_frames = standard_flipper_frames();
  SpriteLimit flipper_limit{};   // a larger frame is not drawn
  bool ball_fixed_size = false;  // draw_ball_sprite always draws 15 x 14

  // Lamps.
  uint8_t sprite_lamps = 60;  // lamps 1..sprite_lamps; palette lamps after
  BrightRule bright_rule = BrightRule::kShifted254;
  uint8_t palette_lamp_colours = 0xA0;  // DAC entry of palette lamp n: this + n - 51
  PaletteLampTable palette_lamps = standard_palette_lamps();

  // Score panel: the last score_digits characters of the ten are shown, ending at position 19.
  uint8_t score_digits = 10;

  GraphicsArt art{};
};

// The standard rows as the later tables share them: the start address written and the panel
// routines left with interrupts masked, fifty sprite lamps.
GraphicsTable later_graphics_rows();

}  // namespace gfx
