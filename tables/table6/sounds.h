// table6's sound effects: the theme that colours the launcher's roles for it and its own sounds.
#pragma once

#include "launcher/sound_parts.h"

namespace table6 {

inline constexpr launcher::Signature kSignatures[] = {
    {2, false, 1500, 1400, 380, 300, 0, 30, 90, 25, 30},  // steel ringing on steel
    {10, false, 1500, 1400, 380, 300, 0, 30, 90, 25, 30},
};

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Swords: thin metallic pulses with grit, minor.
  return launcher::TableSounds{
      {kSquare, 32, kSawtooth, 128, 1.3, 1.2, 0.9, 40, 0, 0, {0, 3, 7, 12}}, kSignatures};
}();

}  // namespace table6
