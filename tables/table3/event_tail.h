// The common tail that follows every colour offered to table3's jump table: ball 2's lock lit
// once the ramps and two banks are made, and the bonus multiplier for all five shots.
#pragma once

#include "engine/context.h"

namespace table3 {

void event_common_tail(engine::Engine& e);

}  // namespace table3
