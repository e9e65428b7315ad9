// table7's sound effects: the theme that colours the launcher's roles for it and its own sounds.
#pragma once

#include "launcher/sound_parts.h"

namespace table7 {

inline constexpr launcher::Signature kSignatures[] = {
    {20, false, 0, 0, 1200, 0, 500, 0, 0, 80, 4},  // a moan for the drain
};

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Ghosts: wavering sines sliding down, diminished chords.
  return launcher::TableSounds{
      {kSine, 128, kSine, 128, 0.8, 1.5, 1.4, 0, 45, 6, {0, 3, 6, 9}}, kSignatures};
}();

}  // namespace table7
