// The panel's status area: ball and player digits and the score ("DEMO" in demo mode).
#pragma once

#include "engine/context.h"

namespace engine {

void draw_status_line(Engine& e);
// The status area cleared first, for the tables whose status line does not clear it itself.
void redraw_status_line(Engine& e);

}  // namespace engine
