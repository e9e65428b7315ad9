// The setup program's check of a loaded intro.pin, then every byte of what it located read, as
// the program reads its fonts and work areas.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "setup/intro_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > setup::kIntroBufferSize) return -1;       // the program refuses it before loading
  const std::vector<uint8_t> file(data, data + size);  // exactly as large as the file
  setup::IntroLayout layout;
  if (setup::locate_resources(file.data(), uint32_t(file.size()), &layout) != nullptr) return 0;
  volatile uint32_t sum = 0;
  for (const setup::IntroRange& r : {layout.particles, layout.erase0, layout.erase1,
                                     layout.large_font, layout.small_font, layout.narrow_font})
    for (uint32_t i = r.start; i < r.end; ++i) sum = sum + file.at(i);
  return 0;
}
