// The dot fonts' text form as the data compiler reads it, then every dot of what it accepted.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "datac/dot_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const datac::DotFont font = datac::parse_dot_font(text, "fuzz.font");
    volatile int dots = 0;
    for (int code = 0; code < 256; ++code)
      if (font.has_glyph(code))
        for (int r = 0; r < font.shape->rows; ++r)
          for (int c = 0; c < font.shape->columns; ++c) dots = dots + font.dot(code, r, c);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
