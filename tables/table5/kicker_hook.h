// The pop bumpers and slingshots. The hook runs inside the physics substep: state only (the
// score is drawn by the main loop).
#pragma once

#include <cstdint>

#include "engine/state.h"

namespace table5 {

void on_kicker_hit(engine::GameState& g, uint32_t picture_offset, int slot);

}  // namespace table5
