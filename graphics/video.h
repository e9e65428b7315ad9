// Video mode, pages and split panel: the 320 x 240 unchained mode, the score panel at video
// offset 0 and two 320 x 400 playfield pages, page flipping and scrolling by start address.
#pragma once

#include <cstdint>
#include <span>

#include "graphics/graphics.h"

namespace pc {
class Machine;
}

namespace gfx {

constexpr int kSplitPanelShown = 441;  // scan line of the split with the panel visible
constexpr int kSplitPanelHidden = 480;
constexpr std::size_t kPictureBytes = 320 * 400;

// Builds the row and bit-reverse tables, sets the mode, black palette, clears all four planes
// and shows the panel.
void init_video(pc::Machine& m, Graphics& g);

// One DAC entry, 6-bit levels.
void set_dac_entry(pc::Machine& m, uint8_t index, uint8_t red, uint8_t green, uint8_t blue);

// view_offset = first visible page row x 80. Swaps the pages and points the display at the page
// now drawn (seen from the next retrace). Returns the drawn page base.
uint16_t set_view_and_flip(pc::Machine& m, Graphics& g, uint16_t view_offset);

// which 0: page A drawn, B shown; otherwise B drawn, A shown. Returns once the shown page is on
// screen (waits for display-active, then for the retrace).
void select_draw_page(pc::Machine& m, Graphics& g, int which);

// Copies the 320 x 400 picture (rows of 320 bytes) into the drawn page, every pixel.
void copy_picture_to_page(pc::Machine& m, const Graphics& g, std::span<const uint8_t> picture);

// CRTC line compare; values below 441 are raised to 441 (480 hides the panel). Rewrites the
// mode's CRTC values first.
void set_split_line(pc::Machine& m, const Graphics& g, int scan_line);

}  // namespace gfx
