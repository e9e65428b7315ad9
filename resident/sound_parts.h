// The parts a table's sound effects are made of (stated in tables/<name>/data/music.desc): the
// theme that colours the launcher's 25 roles, the few sounds the table makes its own, and the
// table's own effect order where it numbers its effects differently.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "resident/effect_record.h"
#include "resident/sound_roles.h"

namespace launcher {

// The role of each effect number in a table that numbers its effects its own way.
using RoleOrder = std::array<SoundRole, kRecordsPerTable>;

// A table's colour: which waveforms, how high, how rough, and the chord its fanfares spell.
struct Theme {
  Waveform tone;
  uint8_t tone_duty;
  Waveform accent;
  uint8_t accent_duty;
  double pitch;
  double sweep;   // how far sweeps reach: 1 as designed, more for wider slides
  double length;  // how long the sounds ring
  uint8_t grit;   // noise added to every tone
  uint8_t vibrato_cents, vibrato_hz;
  int8_t chord[4];
};

// One of the few sounds a theme makes its own; a field left 0 keeps the themed value.
struct Signature {
  int effect;
  bool noise_wave;
  uint16_t start_hz, end_hz, length_ms, decay_ms, release_ms;
  uint8_t sustain, grit, vibrato_cents, vibrato_hz;
};

// Everything a table states about its sound effects.
struct TableSounds {
  Theme theme;
  std::span<const Signature> signatures = {};
  const RoleOrder* order = nullptr;  // none: the effects in the roles' own order
};

}  // namespace launcher
