/*
 * Tells CPU-rendered OpenGL apart by searching the renderer string, ignoring case, for any of a
 * few known words.
 */
#include "frontend/software_gl.h"

#include <algorithm>
#include <cctype>

namespace frontend {
namespace {

bool contains_nocase(std::string_view text, std::string_view word) {
  // Both characters go through unsigned char because std::tolower on a negative char value is
  // undefined.
  const auto lower_equal = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(text.begin(), text.end(), word.begin(), word.end(), lower_equal) != text.end();
}

}  // namespace

bool is_software_gl(std::string_view gl_renderer) {
  // Mesa's CPU drivers, and the generic names other rasterizers give themselves.
  constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software"};
  // One word found anywhere is enough, so "Mesa DRI swrast" counts; an empty renderer string
  // contains none of the words.
  return std::ranges::any_of(kSoftware,
                             [&](std::string_view w) { return contains_nocase(gl_renderer, w); });
}

}  // namespace frontend
