/*
 * Maps a pair's level to a DAC colour. The level, compared with shown_from_level, picks shown or
 * hidden, and the palette's source picks grey, a fixed colour or a palette entry.
 */
#include "engine/physics/flipper_palette.h"

namespace engine {

Rgb flipper_dac_colour(const DacPalette& dac_palette, const FlipperPalette& palette,
                       uint8_t level) {
  const bool shown = level >= palette.shown_from_level;
  switch (palette.source) {
    case FlipperDacSource::kLevelGrey: return {level, level, level};
    case FlipperDacSource::kFixed: return shown ? palette.shown_colour : palette.hidden_colour;
    case FlipperDacSource::kPaletteEntry: {
      // Each DAC entry takes three bytes, so entry 5 starts at byte 15.
      const int at = 3 * (shown ? palette.shown_entry : palette.hidden_entry);
      return {dac_palette[at], dac_palette[at + 1], dac_palette[at + 2]};
    }
  }
  return {level, level, level};
}

}  // namespace engine
