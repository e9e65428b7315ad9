// Showing the flippers once per frame: one of four images per side, or in palette-flipper mode
// the DAC colours of the flipper artwork's palette entries.
#pragma once

#include "engine/context.h"

namespace engine {

// Frame 0-3 the left flipper, 4-7 the right one; the table's own routine when it has one.
void show_flippers(Engine& e, int frame);
// Both flippers at rest.
void show_flippers_at_rest(Engine& e);
// The engine's routine: a new frame is drawn into both pages (two calls), then costs nothing.
void show_flipper_frame(Engine& e, int frame);

}  // namespace engine
