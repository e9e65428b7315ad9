/*
 * Reads config.pin through the DOS file emulation, so the name is found as DOS finds it, and
 * decides from the card type whether the music driver runs.
 */
#include "launcher/sound_config.h"

#include <array>
#include <cstdio>

#include "platform/dos_files.h"

namespace launcher {

std::optional<setup::SetupConfig> read_sound_config(const std::filesystem::path& dos_dir) {
  // The callback does nothing, so the emulation's messages are dropped.
  pc::DosFiles files([](std::string_view) {});
  files.set_directory(dos_dir);
  constexpr uint8_t kRead = 0;
  const pc::DosFiles::Result handle = files.open("CONFIG.PIN", kRead);
  if (!handle.ok) return std::nullopt;
  std::array<uint8_t, setup::kConfigSize> bytes{};
  const pc::DosFiles::Result read =
      files.read(uint16_t(handle.value), bytes.data(), uint16_t(bytes.size()));
  files.close(uint16_t(handle.value));
  // A failed read passes length 0, and a short file passes only the bytes read. config_from_bytes
  // handles both cases.
  return setup::config_from_bytes(bytes.data(), read.ok ? read.value : 0);
}

bool wants_music_driver(const std::optional<setup::SetupConfig>& config) {
  // A missing config.pin also runs the driver.
  return !config || config->card_type != setup::kCardNone;
}

}  // namespace launcher
