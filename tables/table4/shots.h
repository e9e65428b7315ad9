// table4's shots: the target pair with the scoop-value ladder, the scoop that holds the ball,
// and the narrow lane's three shots (the top one opens the right ramp's 20000-point window).
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table4 {

void on_target_pair(engine::Engine& e, uint8_t colour);
// Once per frame while the ball lies on the scoop: catch, award, hold, eject.
void on_scoop(engine::Engine& e, uint8_t colour);
void on_shot_small(engine::Engine& e, uint8_t colour);
void on_shot_medium(engine::Engine& e, uint8_t colour);
void on_timer_shot(engine::Engine& e, uint8_t colour);

}  // namespace table4
