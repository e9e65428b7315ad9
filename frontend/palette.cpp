#include "frontend/palette.h"

#include <algorithm>

#include "platform/frame.h"

namespace frontend {
namespace {

uint32_t widen(uint8_t level) { return pc::dac_to_8bit(level); }

}  // namespace

Palette argb_palette(const std::array<uint8_t, 768>& dac) {
  Palette out;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = 0xFF000000u | widen(dac[3 * i]) << 16 | widen(dac[3 * i + 1]) << 8 | widen(dac[3 * i + 2]);
  return out;
}

void to_argb(std::span<const uint8_t> pixels, const Palette& palette, std::span<uint32_t> out) {
  const size_t n = std::min(out.size(), pixels.size());
  for (size_t i = 0; i < n; ++i) out[i] = palette[pixels[i]];
}

}  // namespace frontend
