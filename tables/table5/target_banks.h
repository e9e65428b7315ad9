// The pop bumpers and slingshots (the kicker hook) and the three target banks: BUMPERS starts
// the three-ball multiball, POOL opens the outlane gate and advances the bonus, the right pair
// advances the bonus.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/state.h"

namespace table5 {

// Inside the physics substep: state only (the score is drawn by the main loop).
void on_kicker_hit(engine::GameState& g, uint32_t picture_offset, int slot);

void on_bumpers_target(engine::Engine& e, uint8_t colour);
void on_pool_target(engine::Engine& e, uint8_t colour);
void on_right_pair_target(engine::Engine& e, uint8_t colour);

}  // namespace table5
