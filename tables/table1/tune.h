// table1's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table1 {

// Fantasy: a dorian air on a soft flute-like triangle over a slow bass.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "dragon air", 180,
    {with_vibrato(lead(Waveform::kTriangle,
                       "D5:2 A4 D5 E5:2 F5 E5 | D5:2 C5 A4 G4:2 A4:2 | "
                       "F4 G4 A4 C5 D5:2 E5 F5 | E5 D5 C5 E5 D5:4", 0.2f), 12, 5),
     bass(Waveform::kSquare, "D3:4 A2:4 | C3:4 G2:4 | F2:4 C3:4 | A2:4 D3:4", 0.1f),
     drums("C2 - A7 - C2 C2 A7 - | C2 - A7 - C2 C2 A7 - | C2 - A7 - C2 C2 A7 - | C2 - A7 - C2 C2 A7 -")}};
}();

}  // namespace table1
