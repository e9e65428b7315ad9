// Compiles the text description of intro.pin (fonts drawn as rows of '#' and '.', sizes of the
// work areas) into the file the setup program loads.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace intro {

// The description, one statement a line ('#' at the start of a line outside a glyph's rows
// begins a comment):
//   particles BYTES      size of the particle list area (8 to 65535)
//   erase BYTES          size of each of the two erase-list areas (6 to 65535)
//   font large|small|narrow
//   glyph C              C is one character, or `space`; then the glyph's rows:
//                        large 7 rows of 7, small 5 rows of 5, narrow 4 rows of 1 to 7
//                        (one width per glyph, no empty column before its last dotted one)
// Glyphs not described stay empty. Returns false with `error` naming the line on a fault.
bool compile_intro(std::istream& in, std::vector<uint8_t>* out, std::string* error);

}  // namespace intro
