// The saucer at the foot of the left lane: it holds the ball and pays the lit pool balls, the
// highest first.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table5 {

void on_saucer(engine::Engine& e, uint8_t colour);

}  // namespace table5
