// One game from zantor's command line: config.pin read, the table program started with its
// command tail (and the resident parts when the driver is wanted), the scores reported.
#pragma once

#include <filesystem>

#include "launcher/launch_options.h"

namespace launcher {

// `programs`: the directory holding table1 to table7, and the DOS directory (config.pin, the
// table program's files) unless --dir names another. Returns zantor's exit code: 0 when the
// table program ended well, its status when it failed, 1 when it could not be started.
int launch_game(const ZantorCommand& command, const std::filesystem::path& programs);

}  // namespace launcher
