// The three dot fonts, read from their reviewable text form and packed into the byte layout the
// graphics module reads: one byte per glyph row, top row first, bit 7 the leftmost column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datac {

struct FontShape {
  const char* name;  // "large", "medium", "small"
  int rows;          // rows drawn
  int columns;       // columns drawn (bits 7 downwards)
  int bytes_per_glyph;
  int first_code;
  int glyph_count;
};

// large 7 x 7 in 8 bytes (0x20-0x60), medium 5 x 5 (0x20-0x5F), small 4 x 4 (0x20-0x5F).
const FontShape* font_shape(const std::string& name);

struct DotFont {
  const FontShape* shape = nullptr;
  std::vector<uint8_t> bytes;  // glyph_count * bytes_per_glyph

  bool has_glyph(int code) const;
  bool dot(int code, int row, int column) const;
  // The glyph a text character uses: codes above 0x60 lose 0x20 (lower case to capitals).
  static int glyph_code(unsigned char ch) { return ch > 0x60 ? ch - 0x20 : ch; }
};

// Parses the text form; throws std::runtime_error naming file and line on any fault.
DotFont parse_dot_font(const std::string& text, const std::string& file_name);
DotFont load_dot_font(const std::string& path);

}  // namespace datac
