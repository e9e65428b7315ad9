// The picture the CRT scans out of video memory, one frame at a time.
#include <algorithm>
#include <cstring>

#include "platform/vga.h"

namespace pc {

// Each character clock gives four pixels, one from each plane at the same address.
void Vga::render_row(uint8_t* out, uint16_t address, int chars) const {
  const bool doubleword = crtc_[0x14] & 0x40;
  const bool word = !(crtc_[0x17] & 0x40);
  const uint8_t* p0 = plane(0);
  const uint8_t* p1 = plane(1);
  const uint8_t* p2 = plane(2);
  const uint8_t* p3 = plane(3);
  for (int k = 0; k < chars; ++k) {
    const uint16_t counter = uint16_t(address + k);
    // Doubleword and word addressing shift the counter left and carry its top bits to the bottom:
    // counter 5 reads address 20 or 10.
    const uint16_t a = doubleword ? uint16_t(counter << 2 | counter >> 14)
                       : word     ? uint16_t(counter << 1 | counter >> 15)
                                  : counter;
    out[0] = p0[a] & pel_mask_;
    out[1] = p1[a] & pel_mask_;
    out[2] = p2[a] & pel_mask_;
    out[3] = p3[a] & pel_mask_;
    out += 4;
  }
}

void Vga::compose(Frame& frame) const {
  frame.dac = dac_;
  frame.overscan = attr_[0x11];
  frame.text_mode = !(gc_[6] & 0x01);
  if (frame.text_mode) {
    frame.width = frame.height = 0;
    frame.pixels.clear();
    return;
  }
  // Scan lines per pixel row are maximum scan line + 1, doubled by double scan; the tables' 480
  // displayed lines with 09h = 41h give a repeat of 2 and 240 rows.
  const int repeat = ((crtc_[0x09] & 0x1F) + 1) * ((crtc_[0x09] & 0x80) ? 2 : 1);
  const int lines = geometry_from_registers().display_lines;
  const int chars = crtc_[0x01] + 1;
  frame.width = chars * 4;
  frame.height = lines / repeat;
  frame.pixels.resize(size_t(frame.width) * size_t(frame.height));
  if (!attr_display_) {  // palette address source off: the screen shows only the border
    std::fill(frame.pixels.begin(), frame.pixels.end(), frame.overscan);
    return;
  }
  // The offset register counts in units of two character addresses.
  const uint16_t pitch = uint16_t(crtc_[0x13] * 2);
  const int split = line_compare();
  uint16_t address = latched_start_;
  int row_scan = 0;
  for (int line = 0; line < lines; ++line) {
    if (line == split) {
      address = 0;
      row_scan = 0;
    }
    // The height check drops trailing lines that do not fill a whole row.
    if (line % repeat == 0 && line / repeat < frame.height)
      render_row(frame.pixels.data() + size_t(line / repeat) * size_t(frame.width), address, chars);
    if (++row_scan == repeat) {
      row_scan = 0;
      address = uint16_t(address + pitch);
    }
  }
}

}  // namespace pc
