// The operator menu ("QUIT? [Y/N]" with the operator's extra keys) and its physics parameter
// editor. Y, a demo key and game over lead to the shutdown from here.
#pragma once

#include "engine/context.h"

namespace engine {

enum class MenuEntry {
  kPrompt,    // Esc, Q, or a key in demo mode
  kShutDown,  // game over: no prompt, straight to the shutdown
};

// Returns to the caller only when the operator answers N or J.
void operator_menu(Engine& e, MenuEntry entry = MenuEntry::kPrompt);
// F1: two digits per parameter P0 to P9 into its low byte; Esc ends early.
void edit_physics_params(Engine& e);

}  // namespace engine
