// The bumpers and slingshots. The hook runs inside the physics substep: state only (the score
// is drawn by the main loop).
#pragma once

#include "engine/state.h"

namespace table6 {

void on_kicker_hit(engine::GameState& g, int slot);

}  // namespace table6
