// The three target banks: BUMPERS starts the three-ball multiball, POOL opens the outlane gate
// and advances the bonus, the right pair advances the bonus.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/state.h"

namespace table5 {

void on_bumpers_target(engine::Engine& e, uint8_t colour);
void on_pool_target(engine::Engine& e, uint8_t colour);
void on_right_pair_target(engine::Engine& e, uint8_t colour);

}  // namespace table5
