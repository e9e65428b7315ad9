// config.pin as the setup program and the launcher read it, and the settings line shown from it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "setup/config.h"
#include "setup/setup_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const setup::SetupConfig config = setup::config_from_bytes(data, size);
  const setup::SettingsLine line = setup::settings_line(config);
  volatile size_t length = std::strlen(line.card);
  if (line.port)
    length = length + std::strlen(line.port) + std::strlen(line.irq) + std::strlen(line.dma);
  return 0;
}
