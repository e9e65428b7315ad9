/*
 * Copies at most kLongestQuote bytes, a shown byte as one character, a backslash as two and any
 * other byte as four.
 */
#include "platform/quoted.h"

namespace pc {

std::string quoted_input(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "'";
  for (const char c : text.substr(0, kLongestQuote)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte >= 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  // Text of exactly kLongestQuote bytes gets no ellipsis.
  if (text.size() > kLongestQuote) out += "...";
  return out + "'";
}

}  // namespace pc
