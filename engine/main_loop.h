// The main loop, one pass per video frame, as its ten numbered steps (main_loop_steps.h names
// the steps the engine's tests and benchmarks run alone).
#pragma once

#include "engine/context.h"

namespace engine {

// The table's frame, forever; the program ends through the operator menu or the screenshot.
[[noreturn]] void main_loop(Engine& e);

}  // namespace engine
