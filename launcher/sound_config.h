// The sound card chosen with the setup program, from config.pin in the DOS directory.
#pragma once

#include <filesystem>
#include <optional>

#include "setup/config.h"

namespace launcher {

// The record as the setup program reads it (short files and out-of-range bytes included);
// empty when the DOS directory has no config.pin (the name matched as DOS matches names).
std::optional<setup::SetupConfig> read_sound_config(const std::filesystem::path& dos_dir);

// Card 0 (none, the PC speaker) runs the table without the music driver; any other card, or
// no config.pin at all, with it.
bool wants_music_driver(const std::optional<setup::SetupConfig>& config);

}  // namespace launcher
