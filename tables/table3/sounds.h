// table3's sound effects: the theme that colours the launcher's roles for it.
#pragma once

#include "launcher/sound_parts.h"

namespace table3 {

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Greek myth: plucked triangles, phrygian colour, lower.
  return launcher::TableSounds{
      {kTriangle, 128, kTriangle, 128, 0.9, 1.0, 1.1, 0, 6, 5, {0, 1, 5, 7}}};
}();

}  // namespace table3
