// table5's end of ball: the bumper value raised and the gate closed, one bonus line (ladder x
// 1,000 x multiplier), the extra ball without a message, the next player or ball. No ball save.
#pragma once

#include "engine/context.h"

namespace table5 {

void end_of_ball(engine::Engine& e);

}  // namespace table5
