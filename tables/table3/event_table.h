// table3's jump table (the handler of each trigger colour 170-255) and the common tail that
// follows every colour offered to it.
#pragma once

#include "engine/effects_table.h"

namespace table3 {

const engine::PlayfieldEventTable& playfield_events();
void event_common_tail(engine::Engine& e);

}  // namespace table3
