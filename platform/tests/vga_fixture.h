// A machine with its VGA attached, as the runtime builds it.
#pragma once

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/vga.h"

namespace pc::test {

class VgaTest : public testing::Test {
 protected:
  VgaTest() { m.attach_vga(vga); }

  // Pixel (x, y) of a frame.
  static uint8_t at(const Frame& f, int x, int y) {
    return f.pixels[size_t(y) * size_t(f.width) + size_t(x)];
  }

  Machine m;
  Vga vga{m};
};

}  // namespace pc::test
