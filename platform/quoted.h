// Input repeated in an error message: a short prefix in quotes, with every byte a terminal would
// not show as itself written out, so that hostile input neither floods the terminal nor drives
// it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// The most bytes of the input a message repeats.
constexpr size_t kLongestQuote = 40;

// 'text', at most kLongestQuote bytes of it followed by "...", control and non-ASCII bytes as
// \xNN and a backslash as \\.
std::string quoted_input(std::string_view text);

}  // namespace pc
