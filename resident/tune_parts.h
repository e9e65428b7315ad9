// The parts a table's tune is written with: a lead, a bass and drums in the driver's usual
// voices, and the touches (vibrato, a plucked lead) some tunes add.
#pragma once

#include <cstdint>
#include <string_view>

#include "resident/tune.h"

namespace launcher {

constexpr TunePart lead(Waveform w, std::string_view notes, float level = 0.16f) {
  TunePart p;
  p.waveform = w;
  p.level = level;
  p.position = 0.4f;
  p.notes = notes;
  return p;
}

constexpr TunePart bass(Waveform w, std::string_view notes, float level = 0.14f) {
  TunePart p;
  p.waveform = w;
  p.duty = 64;
  p.level = level;
  p.position = 0.55f;
  p.decay_ms = 120;
  p.sustain = 120;
  p.notes = notes;
  return p;
}

constexpr TunePart drums(std::string_view notes, float level = 0.09f) {
  TunePart p;
  p.waveform = Waveform::kNoise;
  p.level = level;
  p.position = 0.6f;
  p.attack_ms = 1;
  p.decay_ms = 60;
  p.sustain = 0;
  p.release_ms = 10;
  p.notes = notes;
  return p;
}

constexpr TunePart with_vibrato(TunePart p, uint8_t cents, uint8_t hz) {
  p.vibrato_cents = cents;
  p.vibrato_hz = hz;
  return p;
}

constexpr TunePart plucked(TunePart p) {
  p.decay_ms = 160;
  p.sustain = 30;
  return p;
}

}  // namespace launcher
