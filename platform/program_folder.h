// Where the running program's own file is: setup and zantor keep the game's files (setup.exe,
// intro.pin, config.pin) next to the programs, whichever folder the player starts them from.
#pragma once

#include <filesystem>

namespace pc {

// The folder of the running executable; empty when the host cannot tell.
std::filesystem::path program_folder();

}  // namespace pc
