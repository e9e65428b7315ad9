// table2's end of ball: its ball save, one bonus line from six shot counters paid at once
// times the multiplier, the extra ball, the next turn, and the gate opened for the next ball.
#pragma once

#include "engine/context.h"

namespace table2 {

void end_of_ball(engine::Engine& e);

}  // namespace table2
