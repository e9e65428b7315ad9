// Palette-flipper mode: for each flipper frame 0-7 the ten (palette index, level) pairs that light
// its pose. Header-only, so the data compiler builds the same lists into the table data.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

struct FlipperPalettePair {
  uint8_t index;
  uint8_t level;
};
using FlipperPaletteList = std::array<FlipperPalettePair, 10>;
using FlipperPaletteLists = std::array<FlipperPaletteList, 8>;

namespace flipper_palette_detail {

constexpr int kFramesPerSide = 4;
constexpr uint8_t kRightIndexStep = 10;

// The left flipper's ten indexes per frame, shown ones first: the same in every table.
constexpr std::array<std::array<uint8_t, 10>, kFramesPerSide> kFrameIndexes{{
    {211, 212, 213, 214, 215, 216, 217, 218, 219, 220},
    {212, 213, 214, 215, 216, 217, 211, 218, 219, 220},
    {213, 214, 216, 217, 218, 219, 211, 212, 215, 220},
    {220, 219, 217, 214, 218, 216, 215, 213, 212, 211},
}};
constexpr std::array<int, kFramesPerSide> kShownCount{4, 6, 6, 4};

}  // namespace flipper_palette_detail

// The eight frames' lists with the given levels for shown and hidden indexes.
constexpr FlipperPaletteLists make_flipper_palette_lists(uint8_t shown_level,
                                                         uint8_t hidden_level) {
  using namespace flipper_palette_detail;
  FlipperPaletteLists lists{};
  for (int frame = 0; frame < kFramesPerSide; ++frame) {
    for (int i = 0; i < 10; ++i) {
      const uint8_t level = i < kShownCount[size_t(frame)] ? shown_level : hidden_level;
      const uint8_t index = kFrameIndexes[size_t(frame)][size_t(i)];
      lists[size_t(frame)][size_t(i)] = {index, level};
      lists[size_t(frame + kFramesPerSide)][size_t(i)] = {uint8_t(index + kRightIndexStep), level};
    }
  }
  return lists;
}

}  // namespace engine
