// table5's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table5 {

// Pool hall: soft vibes over a walking bass and brushes.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "side pocket", 170,
    {plucked(lead(Waveform::kSine,
                  "A4 C5 F5:2 E5 D5 C5:2 | Bb4 D5 F5:2 E5 C5 A4:2 | G4 Bb4 D5 C5 Bb4 A4 G4:2 | "
                  "F4 A4 C5 E5 F5:4", 0.24f)),
     bass(Waveform::kTriangle,
          "F2:2 A2:2 C3:2 D3:2 | Bb2:2 D3:2 F3:2 D3:2 | C3:2 E3:2 G3:2 E3:2 | F2:2 C3:2 F2:4", 0.2f),
     drums("A7 - A7 A7 A7 - A7 A7 | A7 - A7 A7 A7 - A7 A7 | A7 - A7 A7 A7 - A7 A7 | A7 - A7 A7 A7 - A7 A7",
           0.05f)}};
}();

}  // namespace table5
