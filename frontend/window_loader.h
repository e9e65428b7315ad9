// Loads the window module, which holds everything that needs SDL: a run without a window
// never loads SDL and the libraries it pulls in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/window_host.h"

namespace frontend {

// The module's entry point from the first of `candidates` that exists; nullptr with `*error`
// set (one line) when none does or it cannot be loaded. The module stays loaded.
OpenWindow load_window_module(const std::vector<std::filesystem::path>& candidates,
                              std::string* error);

}  // namespace frontend
