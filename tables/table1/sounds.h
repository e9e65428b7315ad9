// table1's sound effects: the theme that colours the launcher's roles for it.
#pragma once

#include "launcher/sound_parts.h"

namespace table1 {

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Fantasy: soft triangles, sine chimes, a shimmer of vibrato, open fifths.
  return launcher::TableSounds{
      {kTriangle, 128, kSine, 128, 1.0, 1.0, 1.2, 0, 10, 6, {0, 7, 12, 19}}};
}();

}  // namespace table1
