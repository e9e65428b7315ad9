// A machine with the VGA attached and the mode set, table1's rows, and ways to read
// pixels back plane by plane through the read map select.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/graphics.h"
#include "graphics/tests/art_fixture.h"
#include "graphics/video.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace gfx::test {

class VgaTest : public ::testing::Test {
 protected:
  VgaTest() {
    m.attach_vga(vga);
    init_video(m, g);
  }

  uint8_t byte_at(uint16_t offset, int plane) {
    m.outw(0x3CE, uint16_t(plane << 8 | 0x04));
    return m.peek(0xA000, offset);
  }
  uint8_t pixel(uint16_t base, int x, int y) {
    return byte_at(uint16_t(base + y * 80 + x / 4), x % 4);
  }
  uint8_t panel_pixel(int x, int y) { return pixel(0, x, y); }
  uint8_t crtc(uint8_t index) {
    m.out(0x3D4, index);
    return m.in(0x3D5);
  }
  uint16_t start_address() { return uint16_t(crtc(0x0C) << 8 | crtc(0x0D)); }

  // Fills the drawn page with a picture whose pixel (x, y) is picture_pixel(x, y).
  void fill_drawn_page() {
    std::vector<uint8_t> picture(kPictureBytes);
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 320; ++x) picture[y * 320 + x] = picture_pixel(x, y);
    copy_picture_to_page(m, g, picture);
  }
  static uint8_t picture_pixel(int x, int y) { return uint8_t(x * 3 + y * 7 + 1); }

  pc::Machine m;
  pc::Vga vga{m};
  GraphicsTable table;
  Graphics g{table};
};

}  // namespace gfx::test
