/*
 * Reads a dot font from its text form into packed glyph bytes and answers per-dot queries.
 * font_shape picks one of three fixed shapes by name. parse_dot_font needs that shape line first;
 * it then reads each glyph's rows into bits and requires every code exactly once. dot reads the
 * bits back by code, row and column.
 */
#include "dot_font.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "text_file.h"

namespace datac {
namespace {

// Fields: name, rows, columns, bytes per glyph, first code and glyph count. Large keeps an eighth
// byte per glyph beyond its 7 rows, which the parser leaves at 0.
const FontShape kShapes[] = {
    {"large", 7, 7, 8, 0x20, 65},
    {"medium", 5, 5, 5, 0x20, 64},
    {"small", 4, 4, 4, 0x20, 64},
};

}  // namespace

const FontShape* font_shape(const std::string& name) {
  for (const FontShape& s : kShapes)
    if (name == s.name) return &s;
  return nullptr;
}

bool DotFont::has_glyph(int code) const {
  return shape && code >= shape->first_code && code < shape->first_code + shape->glyph_count;
}

bool DotFont::dot(int code, int row, int column) const {
  if (!has_glyph(code) || row < 0 || row >= shape->rows || column < 0 || column >= shape->columns)
    return false;
  // Glyphs lie back to back: large code 0x21, row 2 is byte 1 * 8 + 2 = 10, and column 0 is bit 7.
  uint8_t b = bytes[(code - shape->first_code) * shape->bytes_per_glyph + row];
  return (b >> (7 - column)) & 1;
}

// Form:  "font <large|medium|small>", then per glyph "glyph <code>" followed by one line per
// row of '#' (dot) and '.' (no dot). Every code of the font appears exactly once.
DotFont parse_dot_font(const std::string& text, const std::string& file_name) {
  DotFont font;
  std::vector<bool> seen;
  std::vector<SourceLine> lines = split_lines(text, file_name);
  size_t i = 0;
  auto fail = [&](const SourceLine& l, const std::string& what) {
    throw std::runtime_error(l.where() + ": " + what);
  };
  for (; i < lines.size(); ++i) {
    const SourceLine& l = lines[i];
    std::vector<std::string> words = l.words();
    if (words.empty()) continue;
    if (!font.shape) {
      if (words.size() != 2 || words[0] != "font" || !(font.shape = font_shape(words[1])))
        fail(l, "expected 'font large', 'font medium' or 'font small'");
      // Both buffers are sized from the shape before any glyph line, so the checked codes always
      // index inside them.
      font.bytes.assign(font.shape->glyph_count * font.shape->bytes_per_glyph, 0);
      seen.assign(font.shape->glyph_count, false);
      continue;
    }
    if (words.size() != 2 || words[0] != "glyph") fail(l, "expected 'glyph <code>'");
    int code = parse_int(words[1], l);
    if (!font.has_glyph(code)) fail(l, "glyph code " + words[1] + " is outside this font");
    if (seen[code - font.shape->first_code]) fail(l, "glyph " + words[1] + " given twice");
    seen[code - font.shape->first_code] = true;
    for (int r = 0; r < font.shape->rows; ++r) {
      // i advances onto the glyph's row lines, so the outer loop resumes after the last row.
      // Running out of lines mid-glyph fails.
      if (++i >= lines.size()) fail(l, "glyph " + words[1] + " is missing rows");
      const std::string row = lines[i].trimmed();
      if (static_cast<int>(row.size()) != font.shape->columns)
        fail(lines[i],
             "a row of this font has " + std::to_string(font.shape->columns) + " columns");
      uint8_t bits = 0;
      for (int k = 0; k < font.shape->columns; ++k) {
        // Column k sets bit 7 - k, the same bit dot reads.
        if (row[k] == '#') bits |= uint8_t(0x80 >> k);
        else if (row[k] != '.') fail(lines[i], "rows use '#' for a dot and '.' for none");
      }
      font.bytes[(code - font.shape->first_code) * font.shape->bytes_per_glyph + r] = bits;
    }
  }
  if (!font.shape) throw std::runtime_error(file_name + ": no 'font' line");
  // Once all lines are read, the first code never given is reported in hex.
  for (size_t g = 0; g < seen.size(); ++g)
    if (!seen[g]) {
      std::ostringstream s;
      s << file_name << ": glyph 0x" << std::hex << (g + font.shape->first_code) << " is missing";
      throw std::runtime_error(s.str());
    }
  return font;
}

DotFont load_dot_font(const std::string& path) { return parse_dot_font(read_file(path), path); }

}  // namespace datac
