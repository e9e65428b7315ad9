// Tiny intro.pin images compiled from descriptions written in the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tools/intro/intro_compiler.h"

namespace setup::test {

inline std::vector<uint8_t> compile(const std::string& description) {
  std::istringstream in(description);
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(intro::compile_intro(in, &bytes, &error)) << error;
  return bytes;
}

inline void put_word(std::vector<uint8_t>& bytes, uint32_t at, uint16_t value) {
  bytes[at] = uint8_t(value);
  bytes[at + 1] = uint8_t(value >> 8);
}

inline uint16_t word(const std::vector<uint8_t>& bytes, uint32_t at) {
  return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// A few glyphs: 'A' and 'B' of the small font are a corner and a bar, so that positions and
// colour order can be told apart, 'C' a full block of 25 dots; the narrow font has 'I' (one
// column) and 'L'.
inline const char* kTinyFonts = R"(particles 160
erase 120
font small
glyph A
#....
.....
.....
.....
....#
glyph B
.....
##...
.....
.....
.....
glyph C
#####
#####
#####
#####
#####
font large
glyph A
......#
.......
.......
.......
.......
.......
#......
font narrow
glyph I
#
#
.
.
glyph L
#.
#.
##
..
)";

}  // namespace setup::test
