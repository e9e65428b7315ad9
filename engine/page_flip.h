// Showing the view at a picture row: the one page flip that the main loop, the start-up and the
// end of ball share.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// Flips the pages with the view at a picture row; keeps the drawn page's base and window.
void flip_to_view_row(Engine& e, int16_t row);

}  // namespace engine
