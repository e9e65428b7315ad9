// The data compiler hands sprites over as pointers to their stored bytes (lists of pointers for
// flipper frames, digits and lamp images, nullptr where a lamp has none). This turns them into
// the sized views a GraphicsTable's art takes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "graphics/graphics_table.h"

namespace gfx {

constexpr int kDigitSprites = 11;
constexpr int kMaxSpriteLamps = 60;

// The bytes of a stored sprite, sized from its header; empty for nullptr.
SpriteBytes planar_bytes(const uint8_t* sprite);
SpriteBytes linear_bytes(const uint8_t* sprite);
SpriteBytes short_bytes(const uint8_t* sprite);

struct GeneratedArt {
  const uint8_t* plunger = nullptr;
  const uint8_t* pause_banner = nullptr;
  const uint8_t* locked_ball = nullptr;
  std::span<const uint8_t* const> flipper_frames;
  std::span<const uint8_t* const> digits;
  std::span<const uint8_t* const> lamp_images;  // lamp n: A at 2(n - 1), B at 2(n - 1) + 1
};

// Storage of the views; the table's art points into it, so it lives as long as the table.
struct ArtViews {
  std::array<SpriteBytes, kMaxFlipperFrames> flipper_frames{};
  std::array<SpriteBytes, kDigitSprites> digits{};
  std::array<LampImages, kMaxSpriteLamps> lamp_images{};
};

// Points table.art at views of the generated sprites (lists longer than the storage are cut).
void use_generated_art(GraphicsTable& table, ArtViews& views, const GeneratedArt& art);

}  // namespace gfx
