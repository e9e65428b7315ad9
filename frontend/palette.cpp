/*
 * Builds a 256-entry ARGB table from the DAC and maps index pixels through it, either one to one
 * or into an enlarged copy in which each pixel is repeated n times across and each row n times
 * down.
 */
#include "frontend/palette.h"

#include <algorithm>
#include <cstring>

#include "platform/frame.h"

namespace frontend {
namespace {

uint32_t widen(uint8_t level) { return pc::dac_to_8bit(level); }

}  // namespace

Palette argb_palette(const std::array<uint8_t, 768>& dac) {
  Palette out;
  // The DAC holds red, green, blue in turn, so entry i starts at 3 * i.
  for (size_t i = 0; i < out.size(); ++i)
    out[i] =
        0xFF000000u | widen(dac[3 * i]) << 16 | widen(dac[3 * i + 1]) << 8 | widen(dac[3 * i + 2]);
  return out;
}

void to_argb(std::span<const uint8_t> pixels, const Palette& palette, std::span<uint32_t> out) {
  const size_t n = std::min(out.size(), pixels.size());
  for (size_t i = 0; i < n; ++i) out[i] = palette[pixels[i]];
}

void to_argb_scaled(std::span<const uint8_t> pixels, int width, const Palette& palette, int n,
                    uint8_t* out, int pitch) {
  // Rows come from the pixel count, so a partial last row is not drawn. row_bytes is one output
  // line: width 320 and n 3 give 960 pixels, 3840 bytes.
  const size_t w = size_t(width), rows = pixels.size() / w, row_bytes = w * n * sizeof(uint32_t);
  for (size_t y = 0; y < rows; ++y) {
    const std::span<const uint8_t> src = pixels.subspan(y * w, w);
    // Source row y starts y * n output lines down.
    auto* first = reinterpret_cast<uint32_t*>(out + ptrdiff_t(y * n) * pitch);
    if (n == 1) {
      to_argb(src, palette, std::span(first, w));
      continue;
    }
    uint32_t* o = first;
    // fill_n returns the end of what it wrote, so o walks along the line.
    for (uint8_t index : src) o = std::fill_n(o, n, palette[index]);
    // The row's other n - 1 lines are the same.
    for (int k = 1; k < n; ++k) std::memcpy(out + ptrdiff_t(y * n + k) * pitch, first, row_bytes);
  }
}

}  // namespace frontend
