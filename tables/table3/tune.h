// table3's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table3 {

// Greek myth: a phrygian lyre, plucked, over a frame drum.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "lyre", 200,
    {plucked(lead(Waveform::kTriangle,
                  "E4 F4 G4 A4 B4:2 A4 G4 | F4:2 G4 F4 E4:4 | E4 F4 G4 B4 C5:2 B4 A4 | "
                  "G4 F4 G4 F4 E4:4", 0.22f)),
     bass(Waveform::kTriangle, "E2:4 B2:4 | D3:4 E2:4 | C3:4 A2:4 | D3:4 E2:4", 0.18f),
     drums("C2 - - C2 A6 - C2 - | C2 - - C2 A6 - C2 - | C2 - - C2 A6 - C2 - | C2 - - C2 A6 - C2 -")}};
}();

}  // namespace table3
