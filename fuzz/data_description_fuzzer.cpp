// The data compiler's parser on one description, with the project's fonts for its text.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "datac/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    datac::compile_description({{"fuzz.desc", text, "."}}, {DATA_FONT_DIR});
  } catch (const std::runtime_error&) {
  }
  return 0;
}
