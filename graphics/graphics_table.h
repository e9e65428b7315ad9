// How the seven table programs differ in the graphics module, as data one table program selects:
// sprite geometry and the limits its drawing routines apply, the lamp split and palette-lamp
// colours, the score digits shown, interrupt masking, and the table's own art.
// A default-constructed GraphicsTable holds table1's rows (its art is filled in by table1).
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
  SpriteBytes plunger;                        // PlanarSprite; its y word is ignored
  SpriteBytes pause_banner;                   // LinearSprite at (64, 3), 66 x 13
  SpriteBytes locked_ball;                    // LinearSprite, 14 x 14; x and y not read
  std::span<const SpriteBytes> flipper_frames;  // PlanarSprites, frame 0 first
  std::span<const SpriteBytes> digits;        // PlanarSprites 0-9, then the blank (3 x 17)
  std::span<const LampImages> lamp_images;    // sprite lamp n at index n - 1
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

PaletteLampTable table1_palette_lamps();
FlipperFrameBoxes table1_flipper_frames();

struct GraphicsTable {
  // Video: the start-address writes of set_view_and_flip and select_draw_page run with
  // interrupts masked.
  bool mask_start_address = false;
  // clear_panel, clear_status_area, clear_panel_cells, draw_score_digit, draw_pause_banner and
  // draw_locked_ball return with interrupts enabled.
  bool enable_interrupts_on_return = false;

  // Sprites.
  SpriteBox plunger{300, 0, 3, 39};            // y is set by each draw_plunger call
  SpriteLimit plunger_limit{};                 // a larger plunger is not drawn
  SpriteLimit blit_cap{};                      // blit_sprite draws at most this much
  uint8_t flipper_frame_count = 8;             // frames above the last draw the last
  FlipperFrameBoxes flipper_frames = table1_flipper_frames();
  SpriteLimit flipper_limit{};                 // a larger frame is not drawn
  bool ball_fixed_size = false;                // draw_ball_sprite always draws 15 x 14

  // Lamps.
  uint8_t sprite_lamps = 60;                   // lamps 1..sprite_lamps; palette lamps after
  BrightRule bright_rule = BrightRule::kShifted254;
  uint8_t palette_lamp_colours = 0xA0;         // DAC entry of palette lamp n: this + n - 51
  PaletteLampTable palette_lamps = table1_palette_lamps();

  // Score panel: the last score_digits characters of the ten are shown, ending at position 19.
  uint8_t score_digits = 10;

  GraphicsArt art{};
};

// The rows of table 1 to 7 (art left empty: each table program fills in its own).
GraphicsTable graphics_table_for(int table_number);

}  // namespace gfx
