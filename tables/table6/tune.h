// table6's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table6 {

// Swords: a minor march with a driving drum.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "blade march", 140,
    {lead(Waveform::kSquare,
          "G4:2 G4 A4 Bb4:2 A4 G4 | D5:2 C5 Bb4 A4:4 | G4:2 Bb4 D5 G5:2 F5 D5 | "
          "Eb5 D5 C5 A4 G4:4", 0.11f),
     bass(Waveform::kSquare,
          "G2 G2 G3 G2 G2 G2 G3 G2 | D2 D2 D3 D2 D2 D2 D3 D2 | Eb2 Eb2 Eb3 Eb2 Eb2 Eb2 Eb3 Eb2 | "
          "D2 D2 D3 D2 G2:4"),
     drums("C2 C2 G5 - C2 - G5 C2 | C2 C2 G5 - C2 - G5 C2 | C2 C2 G5 - C2 - G5 C2 | C2 C2 G5 - C2 - G5 C2",
           0.11f)}};
}();

}  // namespace table6
