// table4's sound effects: the theme that colours the launcher's roles for it.
#pragma once

#include "launcher/sound_parts.h"

namespace table4 {

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Lanes and ramps: bright square waves, plain major.
  return launcher::TableSounds{
      {kSquare, 128, kSquare, 64, 1.1, 1.2, 0.9, 0, 0, 0, {0, 4, 7, 12}}};
}();

}  // namespace table4
