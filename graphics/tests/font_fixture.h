// Small dot fonts for the tests: only the letter A (the shapes the fonts must have) and a
// digit one; every other glyph is blank.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/dot_font_data.h"

namespace gfx::test {

struct FontFixture {
  std::vector<uint8_t> large = std::vector<uint8_t>(65 * 8);
  std::vector<uint8_t> medium = std::vector<uint8_t>(64 * 5);
  std::vector<uint8_t> small = std::vector<uint8_t>(64 * 4);

  FontFixture() {
    const uint8_t large_a[] = {0x7C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6};
    const uint8_t medium_a[] = {0x70, 0x88, 0xF8, 0x88, 0x88};
    const uint8_t small_a[] = {0x40, 0xA0, 0xE0, 0xA0};
    const uint8_t large_one[] = {0x10, 0x30, 0x10, 0x10, 0x10, 0x10, 0x38};
    set(large, 8, 'A', large_a, 7);
    set(large, 8, '1', large_one, 7);
    set(medium, 5, 'A', medium_a, 5);
    set(small, 4, 'A', small_a, 4);
  }

  DotFonts fonts() const { return {large, medium, small}; }

 private:
  static void set(std::vector<uint8_t>& font, int bytes, char c, const uint8_t* rows, int n) {
    for (int r = 0; r < n; ++r) font[(c - 0x20) * bytes + r] = rows[r];
  }
};

}  // namespace gfx::test
