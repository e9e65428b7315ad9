// The command tail zantor writes for a table program, in the engine's layout and with its
// format marker.
#pragma once

#include <optional>
#include <string>

#include "launcher/launch_options.h"
#include "platform/regs.h"

namespace launcher {

struct DriverAddresses {
  pc::FarPtr entry;
  pc::FarPtr area;
};

// The characters from PSP offset 81h to A1h. Without addresses (no music driver) both
// address fields hold characters that stand for no nibble, so the table runs without driver.
std::string command_tail(const GameChoice& game, std::optional<DriverAddresses> driver);

// The one argument after "--" that makes the runtime write `tail` into the PSP: the runtime
// puts a blank at 81h itself, as DOS does.
std::string tail_argument(const std::string& tail);

}  // namespace launcher
