// One displayed frame as the monitor shows it: palette indexes plus the DAC at that moment.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pc {

struct Frame {
  uint64_t number = 0;             // displayed frames since power-on, from 1
  int width = 0;                   // 320 for every mode the programs use
  int height = 0;                  // 240 (tables) or 200 (setup); 0 in text mode
  std::vector<uint8_t> pixels;     // width * height palette indexes, row by row
  std::array<uint8_t, 768> dac{};  // 6-bit red, green, blue per entry
  uint8_t overscan = 0;            // border colour index
  bool text_mode = false;          // mode 03h: the monitor shows a blank text screen
};

// A DAC level as an 8-bit one: 63 becomes 255 and 0 stays 0, evenly between. Only the low six
// bits count, as on the card.
constexpr uint8_t dac_to_8bit(uint8_t level) {
  const uint8_t v = level & 0x3F;
  return uint8_t(v << 2 | v >> 4);
}

}  // namespace pc
