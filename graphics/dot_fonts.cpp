/*
 * Turns text into a list of screen offsets, one for each set dot of its glyphs, in the large,
 * medium or small font. build writes the dots from a start index, closes the list with
 * kListEndWords zero words and records the list and its end in Graphics. append calls build again
 * from that recorded point, so it adds text only after some build has run.
 */
#include "graphics/dot_fonts.h"

namespace gfx {
namespace {

struct DotFont {
  std::span<const uint8_t> glyphs;
  int glyph_bytes;
  int size;  // rows and columns used
  int advance;
};

DotFont large_font(const Graphics& g, int advance) { return {g.fonts.large, 8, 7, advance}; }
DotFont medium_font(const Graphics& g, int advance) { return {g.fonts.medium, 5, 5, advance}; }
DotFont small_font(const Graphics& g) { return {g.fonts.small, 4, 4, 8}; }

// Writes text's dots into list from index `at` on, keeping room for the three end words; then
// the end words and the append point.
void build(Graphics& g, const DotFont& font, std::string_view text, uint16_t start,
           std::span<uint16_t> list, std::size_t at) {
  // A list too short for the end words, or a start index past them, leaves Graphics unchanged.
  if (list.size() < kListEndWords || at > list.size() - kListEndWords) return;
  const std::size_t room = list.size() - kListEndWords;
  uint16_t s = start;
  for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
    int code = uint8_t(text[i]);
    // Codes above 0x60 lose 0x20, so 'a' (0x61) uses the glyph of 'A' (0x41).
    if (code > 0x60) code -= 0x20;  // lower case as capitals
    const std::size_t glyph = std::size_t(code - 0x20) * font.glyph_bytes;
    // A code below 0x20, or one past the font's glyphs, draws nothing but still moves s on by the
    // advance.
    if (code >= 0x20 && glyph + font.glyph_bytes <= font.glyphs.size()) {
      for (int k = 0; k < font.size; ++k) {
        for (int r = 0; r < font.size; ++r) {
          // k is the column, with bit 7 the leftmost. Dots that find no room are dropped, and the
          // rest of the text still advances.
          if (!(font.glyphs[glyph + r] & (0x80 >> k)) || at >= room) continue;
          // Rows lie kDotRowStep apart and columns 2 apart from the glyph's start s.
          list[at++] = uint16_t(s + kDotRowStep * r + 2 * k);
        }
      }
    }
    s = uint16_t(s + font.advance);
  }
  for (int w = 0; w < kListEndWords; ++w) list[at + w] = 0;
  g.dot_list = list;
  g.append_point = at;
  g.dots_built = true;
}

void append(Graphics& g, const DotFont& font, std::string_view text, uint16_t start) {
  if (g.dots_built) build(g, font, text, start, g.dot_list, g.append_point);
}

}  // namespace

void text_to_dots_large(Graphics& g, std::string_view text, uint16_t start,
                        std::span<uint16_t> list) {
  build(g, large_font(g, 16), text, start, list, 0);
}

void text_to_dots_medium(Graphics& g, std::string_view text, uint16_t start,
                         std::span<uint16_t> list) {
  build(g, medium_font(g, 11), text, start, list, 0);
}

void text_to_dots_small(Graphics& g, std::string_view text, uint16_t start,
                        std::span<uint16_t> list) {
  build(g, small_font(g), text, start, list, 0);
}

void append_dots_large(Graphics& g, std::string_view text, uint16_t start) {
  append(g, large_font(g, 16), text, start);
}

void append_dots_medium(Graphics& g, std::string_view text, uint16_t start) {
  append(g, medium_font(g, 12), text, start);
}

}  // namespace gfx
