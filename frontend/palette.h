// The DAC's 6-bit colour values as the host's 8-bit ARGB pixels.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace frontend {

using Palette = std::array<uint32_t, 256>;

// 0xAARRGGBB for each of the 256 entries; 63 becomes 255 and 0 stays 0, evenly between.
// Only the low six bits of each DAC value count, as on the card.
Palette argb_palette(const std::array<uint8_t, 768>& dac);

// Palette indexes through `palette` into `out`, as many as both hold.
void to_argb(std::span<const uint8_t> pixels, const Palette& palette, std::span<uint32_t> out);

// A picture `width` pixels wide through `palette`, each pixel enlarged to `n` x `n` with hard
// edges, into rows `pitch` bytes apart from `out`, which holds width * n by rows * n pixels.
void to_argb_scaled(std::span<const uint8_t> pixels, int width, const Palette& palette, int n,
                    uint8_t* out, int pitch);

}  // namespace frontend
