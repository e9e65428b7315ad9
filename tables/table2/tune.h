// table2's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table2 {

// Space: arpeggios on a buzzing sawtooth, a pulsing bass.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "orbit", 130,
    {with_vibrato(lead(Waveform::kSawtooth,
                       "A4 C5 E5 A5 G5 E5 C5 E5 | F4 A4 C5 F5 E5 C5 A4 C5 | "
                       "G4 B4 D5 G5 F5 D5 B4 D5 | E4 G#4 B4 E5 D5 B4 G#4 B4", 0.12f), 20, 6),
     bass(Waveform::kSquare,
          "A2:2 A2 A3 A2:2 A2 A3 | F2:2 F2 F3 F2:2 F2 F3 | G2:2 G2 G3 G2:2 G2 G3 | "
          "E2:2 E2 E3 E2:2 E2 E3"),
     drums("C2 - A7 - C2 A7 A7 - | C2 - A7 - C2 A7 A7 - | C2 - A7 - C2 A7 A7 - | C2 - A7 - C2 A7 A7 -")}};
}();

}  // namespace table2
