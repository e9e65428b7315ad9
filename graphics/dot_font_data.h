// The three dot fonts' glyph bytes (the same in every table): one byte per glyph row, bit 7 the
// leftmost column, glyph n - 0x20 for character n. The large font is also the panel font.
#pragma once

#include <cstdint>
#include <span>

namespace gfx {

struct DotFonts {
  std::span<const uint8_t> large;   // 65 glyphs x 8 bytes (7 rows used), 0x20-0x60
  std::span<const uint8_t> medium;  // 64 glyphs x 5 bytes, 0x20-0x5F
  std::span<const uint8_t> small;   // 64 glyphs x 4 bytes, 0x20-0x5F
};

// The fonts compiled from graphics/data.
const DotFonts& default_dot_fonts();

}  // namespace gfx
