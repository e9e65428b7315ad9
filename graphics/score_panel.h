// Score panel: the 19 drawn rows below the split line (absolute video rows 0-18): background,
// status text in two lines of 40 cells, and the score in large digits.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/graphics.h"

namespace pc {
class Machine;
}

namespace gfx {

constexpr uint8_t kPanelTopColour = 0x23;
constexpr uint8_t kPanelColour = 0x2F;
constexpr int kScoreTextLength = 10;
constexpr int kLastDigitPosition = 19;
constexpr int kBlankDigit = 10;

void clear_panel(pc::Machine& m, const Graphics& g, uint8_t top_colour, uint8_t body_colour);
// Rows 1-18, x 0-195, colour 0x2F.
void clear_status_area(pc::Machine& m, const Graphics& g);
// One 8 x 7 character in cell column (0-39 line 1, 40-79 line 2); only set pixels are written.
void draw_panel_char(pc::Machine& m, const Graphics& g, uint8_t ch, uint8_t colour, int column);
// A panel string: byte 0 the colour, then the characters up to a 0 byte (or the view's end).
void draw_panel_text(pc::Machine& m, const Graphics& g, std::string_view panel_string, int column);
// count cells from column filled with 0x2F.
void clear_panel_cells(pc::Machine& m, const Graphics& g, int column, int count);
// digit 0-9, 10 and above the blank; position clamped to 20; x = 76 + 12 x position, row 2.
void draw_score_digit(pc::Machine& m, const Graphics& g, int digit, int position);
// The score text, the table's last digits ending at position 19.
void draw_score(pc::Machine& m, const Graphics& g, uint32_t value);
// Ten characters, leading zeros as blanks, into bytes 1-10 and 0 into byte 12; bytes 0 and 11
// are left alone. A buffer shorter than 13 bytes is left untouched.
void format_score(uint32_t value, std::span<char> buffer);

}  // namespace gfx
