// The timed mode's countdown, once per frame: the mode's caption with its seconds, and the
// table's step when they run out.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// A mode whose caption shows what its seconds are worth instead of the seconds themselves.
struct ModeTimerRow {
  int16_t valued_mode = -1;  // -1: every mode shows its seconds
  uint32_t value_per_second = 0;
};

// The countdown of the tables whose mode 4 pays a million a second left.
inline constexpr ModeTimerRow kMillionsPerSecondTimer{4, 1'000'000};

// The table's own countdown when it has one, else tick_mode_timer.
void run_tick_mode_timer(Engine& e);
void tick_mode_timer(Engine& e, const ModeTimerRow& row = {});
// tick_mode_timer with kMillionsPerSecondTimer, as a table's countdown hook.
void tick_millions_per_second_timer(Engine& e);

}  // namespace engine
