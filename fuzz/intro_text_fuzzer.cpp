// The text description of intro.pin as its compiler reads it; what it compiles must be a file
// the setup program loads.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "setup/intro_layout.h"
#include "tools/intro/intro_compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<uint8_t> file;
  std::string error;
  if (!intro::compile_intro(in, &file, &error)) return 0;
  setup::IntroLayout layout;
  if (file.size() > setup::kIntroBufferSize ||
      setup::locate_resources(file.data(), uint32_t(file.size()), &layout) != nullptr)
    __builtin_trap();
  return 0;
}
