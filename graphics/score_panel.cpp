/*
 * Draws the score panel straight into video memory through the row table. It covers solid fills of
 * whole or partial rows, 8 × 7 text cells from the large dot font, and score digits as planar
 * sprites. fill_rows is the shared fill, and cell_at maps a column 0-79 onto one of two text
 * lines. The clearing and digit routines finish through end_with_table_interrupts, which applies
 * the table's interrupt row. Scores pass through format_score, which makes ten characters with
 * leading zeros as blanks, before draw_score draws its digits.
 */
#include "graphics/score_panel.h"

#include <algorithm>
#include <array>

#include "graphics/blit.h"
#include "graphics/vga_access.h"

namespace gfx {
namespace {

constexpr int kPanelBodyFirstRow = 1;
constexpr int kPanelBodyLastRow = 18;
// 196 pixels at four pixels per plane byte gives 49 bytes per row.
constexpr int kStatusAreaBytes = 196 / 4;
constexpr int kCellsPerLine = 40;
constexpr int kCells = 2 * kCellsPerLine;
constexpr int kCellWidth = 8;
constexpr int kCellRows = 7;
constexpr std::array<int, 2> kTextLineRow = {2, 10};
constexpr int kLargeGlyphBytes = 8;
constexpr int kDigitRow = 2;
constexpr int kDigitX = 76;
constexpr int kDigitStep = 12;
constexpr int kMaxDigitPosition = 20;

// The map mask is opened to all four planes, so each byte written sets four pixels to colour; e.g.
// bytes = 80 covers one whole 320-pixel row.
void fill_rows(pc::Machine& m, const Graphics& g, int first_row, int last_row, int x_byte,
               int bytes, uint8_t colour) {
  set_map_mask(m, kAllPlanes);
  MaskedWriter out(m);
  for (int y = first_row; y <= last_row; ++y) {
    const uint16_t row = uint16_t(g.row_table[y] + x_byte);
    for (int i = 0; i < bytes; ++i) out.put(kAllPlanes, uint16_t(row + i), colour);
  }
}

// Top row and first x byte of a text cell.
struct Cell {
  int row;
  int x_byte;
};

Cell cell_at(int column) {
  return {kTextLineRow[column / kCellsPerLine], (column % kCellsPerLine) * kCellWidth / 4};
}

}  // namespace

void clear_panel(pc::Machine& m, const Graphics& g, uint8_t top_colour, uint8_t body_colour) {
  fill_rows(m, g, 0, 0, 0, kRowBytes, top_colour);
  fill_rows(m, g, kPanelBodyFirstRow, kPanelBodyLastRow, 0, kRowBytes, body_colour);
  end_with_table_interrupts(m, g);
}

void clear_status_area(pc::Machine& m, const Graphics& g) {
  fill_rows(m, g, kPanelBodyFirstRow, kPanelBodyLastRow, 0, kStatusAreaBytes, kPanelColour);
  end_with_table_interrupts(m, g);
}

void draw_panel_char(pc::Machine& m, const Graphics& g, uint8_t ch, uint8_t colour, int column) {
  // Only characters 0x20-0x9F have glyphs. Any other character, or a column outside 0-79, draws
  // nothing.
  if (column < 0 || column >= kCells || ch < 0x20 || ch >= 0xA0) return;
  const std::size_t glyph = std::size_t(ch - 0x20) * kLargeGlyphBytes;
  if (glyph + kLargeGlyphBytes > g.fonts.large.size()) return;  // no glyph: a blank
  const Cell cell = cell_at(column);
  MaskedWriter out(m);
  for (int r = 0; r < kCellRows; ++r) {
    // Each glyph row byte goes through bit_reverse_table. Its low nibble then masks the planes of
    // the cell's first byte, and its high nibble the second.
    const uint8_t bits = g.bit_reverse_table[g.fonts.large[glyph + r]];
    const uint16_t at = uint16_t(g.row_table[cell.row + r] + cell.x_byte);
    // Bit p of each nibble is plane p of one group of four pixels.
    for (int half = 0; half < 2; ++half) {
      const uint8_t mask = uint8_t(bits >> (4 * half) & 0x0F);
      // A zero nibble skips the write, so unset pixels keep whatever is already on screen.
      if (mask) out.put(mask, uint16_t(at + half), colour);
    }
  }
  // Puts the map mask back to all planes after the per-nibble masks.
  set_map_mask(m, kAllPlanes);
}

void draw_panel_text(pc::Machine& m, const Graphics& g, std::string_view panel_string, int column) {
  if (panel_string.empty()) return;
  // Byte 0 is the colour. The column still advances for characters that draw nothing, so later
  // text keeps its place.
  const uint8_t colour = uint8_t(panel_string[0]);
  for (std::size_t i = 1; i < panel_string.size() && panel_string[i] != '\0'; ++i, ++column)
    draw_panel_char(m, g, uint8_t(panel_string[i]), colour, column);
}

void clear_panel_cells(pc::Machine& m, const Graphics& g, int column, int count) {
  // A negative start is clipped to 0 while the end stays at column + count; e.g. column −2 with
  // count 5 clears cells 0-2.
  for (int c = std::max(column, 0); c < column + count && c < kCells; ++c) {
    const Cell cell = cell_at(c);
    fill_rows(m, g, cell.row, cell.row + kCellRows - 1, cell.x_byte, kCellWidth / 4, kPanelColour);
  }
  end_with_table_interrupts(m, g);
}

void draw_score_digit(pc::Machine& m, const Graphics& g, int digit, int position) {
  const auto& digits = g.table->art.digits;
  // An out-of-range digit becomes the blank (10). A missing or short sprite draws nothing, but the
  // interrupt handling at the end still runs.
  digit = digit < 0 || digit > kBlankDigit ? kBlankDigit : digit;
  position = std::clamp(position, 0, kMaxDigitPosition);
  if (std::size_t(digit) < digits.size()) {
    if (const auto s = read_planar_sprite(digits[digit])) {
      // Position 19 gives x = 76 + 228 = 304, which is plane byte 76 of row 2.
      const int x = kDigitX + kDigitStep * position;
      blit_planar(m, uint16_t(g.row_table[kDigitRow] + x / 4), *s, s->box.bytes_per_plane,
                  s->box.rows);
    }
  }
  end_with_table_interrupts(m, g);
}

void draw_score(pc::Machine& m, const Graphics& g, uint32_t value) {
  std::array<char, 13> text{};
  format_score(value, text);
  // score_digits is clamped to 1..10. With 6, text indices 4-9 are drawn at positions 14-19.
  const int shown = std::clamp<int>(g.table->score_digits, 1, kScoreTextLength);
  for (int i = kScoreTextLength - shown; i < kScoreTextLength; ++i) {
    // format_score writes the characters into bytes 1-10, hence the offset of one.
    const char c = text[1 + i];
    draw_score_digit(m, g, c == ' ' ? kBlankDigit : c - '0',
                     kLastDigitPosition - (kScoreTextLength - 1 - i));
  }
}

void format_score(uint32_t value, std::span<char> buffer) {
  if (buffer.size() < 13) return;
  bool leading = true;
  uint32_t power = 1000000000;
  // Bytes 1-9 count powers of ten from 10^9 down to 10 by repeated subtraction. E.g. 1205 leaves
  // bytes 1-6 blank and writes "120" into bytes 7-9.
  for (int i = 1; i < kScoreTextLength; ++i, power /= 10) {
    int count = 0;
    while (value >= power) {
      value -= power;
      ++count;
    }
    // Once a nonzero digit has appeared, later zeros print as '0' instead of blanks.
    leading = leading && count == 0;
    buffer[i] = leading ? ' ' : char('0' + count);
  }
  // The remainder below 10 is always printed, so a score of 0 shows a single '0' in byte 10.
  buffer[kScoreTextLength] = char('0' + value);
  buffer[12] = '\0';
}

}  // namespace gfx
