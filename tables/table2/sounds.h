// table2's sound effects: the theme that colours the launcher's roles for it and its own sounds.
#pragma once

#include "launcher/sound_parts.h"

namespace table2 {

inline constexpr launcher::Signature kSignatures[] = {
    {2, false, 2400, 300, 160, 0, 0, 0, 0, 0, 0},  // a laser zap on the targets
};

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Space: sawtooth and thin pulses, wide laser sweeps, quartal chords.
  return launcher::TableSounds{
      {kSawtooth, 128, kSquare, 48, 1.15, 1.8, 1.0, 10, 0, 0, {0, 5, 10, 15}}, kSignatures};
}();

}  // namespace table2
