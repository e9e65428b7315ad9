// Sound effects at a playback rate the rules change: rate sweeps that rise or fall step by
// step and replay their effect at each step, a one-shot effect at a rate of its own, and queued
// requests always at the normal rate. The rate reaches the driver in the EffectRecord's rate
// word (FlowTable::effect_rate = current_playback_rate).
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

struct GameState;

// The rate written into the record of every effect started through the driver.
uint16_t current_playback_rate(Engine& e);
// Starts (or restarts) sweep `sweep` of the table's rows from its start rate.
void start_rate_sweep(GameState& g, int sweep, uint16_t start_rate, uint8_t effect,
                      uint8_t end_effect = 0);
// An effect started in the next sound step at `rate`, which stays until a sweep changes it.
void start_one_shot(GameState& g, uint16_t rate, uint8_t effect);
bool rate_sweep_running(const GameState& g);
// A queued request: dropped unplayed when it is the table's dropped effect during a sweep,
// else played at the normal rate.
void play_queued_request(Engine& e, int16_t request);
// Step 1 after the queue: each running sweep, then the one-shot effect.
void step_rate_sounds(Engine& e);

}  // namespace engine
