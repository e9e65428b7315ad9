/*
 * Plays sound effects at a playback rate that the rules change, kept in the shared
 * GameState::rate_sound. start_rate_sweep and start_one_shot set that one shared rate and arm
 * their state. step_rate_sounds runs once per sound step and advances each running sweep from the
 * table's RateSweepRow, then plays any one-shot effect. The driver path reads the rate through
 * current_playback_rate whenever an effect starts. play_queued_request briefly puts the normal
 * rate back, so a queued request never inherits a sweep's rate.
 */
#include "engine/rate_sound.h"

#include <tuple>

#include "engine/sound.h"
#include "engine/state.h"
#include "engine/table_profile.h"

namespace engine {
namespace {

static_assert(std::tuple_size_v<decltype(RateSoundRow::sweep)> == kRateSweeps);

// The sign of step sets the direction: a rising sweep ends at or above limit, any other sweep at
// or below it.
bool sweep_ended(const RateSweepRow& row, uint16_t rate) {
  return row.step > 0 ? rate >= row.limit : rate <= row.limit;
}

void step_sweep(Engine& e, const RateSweepRow& row, RateSweep& sweep) {
  RateSoundState& s = e.g.rate_sound;
  if (sweep.counter == 0) return;
  ++sweep.counter;
  // A step happens only on frames whose masked counter equals phase; with mask 3 and phase 0, the
  // counter starts at 1 and steps at 4, 8, 12 and so on.
  if ((sweep.counter & row.mask) != row.phase) return;
  s.playback_rate = uint16_t(s.playback_rate + row.step);
  if (!sweep_ended(row, s.playback_rate)) {
    // Steps in between replay the effect only when the driver is present, but the rate moves
    // either way.
    if (e.g.driver_present) play_sound_effect(e, sweep.effect);
    return;
  }
  // At the limit the rate returns to normal, the sweep goes idle, and any end effect plays once
  // and is cleared.
  s.playback_rate = kNormalPlaybackRate;
  sweep.counter = 0;
  if (sweep.end_effect != 0) {
    play_sound_effect(e, sweep.end_effect);
    sweep.end_effect = 0;
  }
}

}  // namespace

uint16_t current_playback_rate(Engine& e) { return e.g.rate_sound.playback_rate; }

void start_rate_sweep(GameState& g, int sweep, uint16_t start_rate, uint8_t effect,
                      uint8_t end_effect) {
  // Both sweeps share one playback_rate, so the sweep started last sets the rate.
  RateSweep& s = g.rate_sound.sweeps[size_t(sweep)];
  g.rate_sound.playback_rate = start_rate;
  s.effect = effect;
  s.end_effect = end_effect;
  s.counter = 1;
}

void start_one_shot(GameState& g, uint16_t rate, uint8_t effect) {
  g.rate_sound.playback_rate = rate;
  g.rate_sound.one_shot_effect = effect;
}

bool rate_sweep_running(const GameState& g) {
  for (const RateSweep& s : g.rate_sound.sweeps) {
    if (s.counter != 0) return true;
  }
  return false;
}

void play_queued_request(Engine& e, int16_t request) {
  const int16_t dropped = e.table.flow.sound.rate_sound.dropped_during_sweep;
  // A negative dropped_during_sweep turns the drop off; only the request's low byte, the effect,
  // is compared.
  if (dropped >= 0 && uint8_t(request) == dropped && rate_sweep_running(e.g)) return;
  uint16_t& rate = e.g.rate_sound.playback_rate;
  // The rate in force is restored afterwards, so a running sweep or one-shot keeps its rate.
  const uint16_t kept = rate;
  rate = kNormalPlaybackRate;
  play_sound_request(e, request);
  rate = kept;
}

void step_rate_sounds(Engine& e) {
  const RateSoundRow& row = e.table.flow.sound.rate_sound;
  RateSoundState& s = e.g.rate_sound;
  for (int i = 0; i < row.sweeps; ++i) step_sweep(e, row.sweep[size_t(i)], s.sweeps[size_t(i)]);
  // The one-shot comes after the sweeps, so it plays at the rate they left this step.
  if (s.one_shot_effect != 0) {
    play_sound_effect(e, s.one_shot_effect);
    s.one_shot_effect = 0;
  }
}

}  // namespace engine
