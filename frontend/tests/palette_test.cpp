/*
 * Tests how 6-bit VGA DAC entries become opaque ARGB words, and both ways a frame of palette
 * indices is turned into ARGB pixels.
 */
#include "frontend/palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend {
namespace {

TEST(Palette, SixBitDacValuesSpanTheFullEightBitRange) {
  std::array<uint8_t, 768> dac{};
  dac[3 * 1 + 0] = 63;         // entry 1: pure red
  dac[3 * 2 + 1] = 32;         // entry 2: mid green
  dac[3 * 3 + 2] = 1;          // entry 3: darkest blue
  dac[3 * 4 + 0] = 0xC0 | 63;  // the two top bits are not part of the value
  dac[3 * 255 + 0] = dac[3 * 255 + 1] = dac[3 * 255 + 2] = 63;
  const Palette p = argb_palette(dac);
  // Expected levels: 0 stays 0x00, 63 becomes 0xFF, 32 becomes 0x82 and 1 becomes 0x04; every
  // entry here has alpha 0xFF, so untouched entries read 0xFF000000.
  EXPECT_EQ(p[0], 0xFF000000u);
  EXPECT_EQ(p[1], 0xFFFF0000u);
  EXPECT_EQ(p[2], 0xFF008200u);
  EXPECT_EQ(p[3], 0xFF000004u);
  EXPECT_EQ(p[4], 0xFFFF0000u);
  EXPECT_EQ(p[255], 0xFFFFFFFFu);
}

TEST(Palette, PixelsGoThroughThePaletteUpToTheShorterBuffer) {
  Palette p{};
  p[7] = 0xFF123456u;
  p[200] = 0xFFABCDEFu;
  const std::vector<uint8_t> pixels = {7, 200, 0, 7};
  std::vector<uint32_t> out(3, 0xDEADBEEFu);
  // Four pixels into three words: only three are written, the fourth pixel is dropped, and index 0
  // maps through the zero palette entry to 0.
  to_argb(pixels, p, out);
  EXPECT_EQ(out, (std::vector<uint32_t>{0xFF123456u, 0xFFABCDEFu, 0u}));
}

TEST(Palette, EnlargedPixelsAreWholeBlocksAndTheRowPaddingIsLeftAlone) {
  Palette p{};
  p[7] = 0xFF123456u;
  p[200] = 0xFFABCDEFu;
  const std::vector<uint8_t> pixels = {7, 200, 200, 7};  // 2 x 2
  constexpr uint32_t a = 0xFF123456u, b = 0xFFABCDEFu, pad = 0xDEADBEEFu;
  constexpr int kStride = 7;  // six pixels and one of padding per row
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    std::vector<uint32_t> out(size_t(kStride) * 2 * n, pad);
    // The pitch is given in bytes, 28 for a seven-word row; with n = 3 the 2 x 2 frame fills six
    // columns in each of six rows.
    to_argb_scaled(pixels, 2, p, n, reinterpret_cast<uint8_t*>(out.data()), kStride * 4);
    for (int y = 0; y < 2 * n; ++y)
      for (int x = 0; x < kStride; ++x) {
        const bool top = y < n, left = x < n;
        const uint32_t want = x >= 2 * n ? pad : top == left ? a : b;
        EXPECT_EQ(out[size_t(y) * kStride + x], want) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace frontend
