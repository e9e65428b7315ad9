// The setup program's screen: 320 x 200 x 256 unchained (four planes of 80 bytes a row), two
// pages in video memory, one shown while the other is drawn.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "setup/dos_calls.h"

namespace setup {

constexpr uint16_t kVideoSegment = 0xA000;
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kRowBytes = kScreenWidth / 4;
constexpr uint16_t kPage0 = 0;
constexpr uint16_t kPage1 = 32000;
constexpr uint8_t kAllPlanes = 0x0F;
constexpr uint8_t kLatticeColour = 0xFE;

class SetupVideo {
 public:
  SetupVideo(pc::Machine& m, DosCalls& dos) : m_(m), dos_(dos) {}

  // Mode 13h made unchained and byte-addressed, black palette, all video memory cleared,
  // page 0 shown and page 1 drawn.
  void setup_init_video();
  // Shows the draw page (plus `display_offset`), waits for the next vertical retrace to begin
  // and returns the new draw page.
  uint16_t flip_page(uint16_t display_offset);
  void set_dac_entry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
  void set_dac_range(int first, int last, uint8_t red, uint8_t green, uint8_t blue);
  void set_map_mask(uint8_t mask);
  // Both pages cleared to colour 0, then the lattice colour at every even x and even y.
  void draw_lattice();

  uint16_t draw_page() const { return draw_page_; }

 private:
  bool in_vertical_retrace();
  void write_crtc(uint8_t index, uint8_t value);
  void fill(uint16_t start, uint32_t bytes, uint8_t value);

  pc::Machine& m_;
  DosCalls& dos_;
  uint16_t shown_page_ = kPage0;
  uint16_t draw_page_ = kPage1;
};

}  // namespace setup
