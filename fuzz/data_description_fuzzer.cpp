// The data compiler on one description, with the project's fonts for its text: the parser, the
// checks of what it built and the code written from it when they pass.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "datac/checks.h"
#include "datac/emit.h"
#include "datac/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const datac::Model model =
        datac::compile_description({{"fuzz.desc", text, "."}}, {DATA_FONT_DIR});
    if (datac::run_checks(model).empty())
      datac::emit_code(model, "fuzz_data", "fuzz_data", {"fuzz.desc"});
  } catch (const std::runtime_error&) {
  }
  return 0;
}
