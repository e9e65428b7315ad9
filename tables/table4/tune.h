// table4's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table4 {

// Lanes and ramps: a bright major arcade run.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "fast lane", 120,
    {lead(Waveform::kSquare,
          "C5 E5 G5 C6 G5 E5 C5 E5 | D5 F5 A5 D6 A5 F5 D5 F5 | E5 G5 B5 E6 D6 B5 G5 B5 | "
          "C6 G5 E5 G5 C6:4", 0.11f),
     bass(Waveform::kSquare,
          "C3 C3 G2 G2 C3 C3 G2 G2 | D3 D3 A2 A2 D3 D3 A2 A2 | E3 E3 B2 B2 G2 G2 B2 B2 | "
          "C3 C3 G2 G2 C3:4"),
     drums("C2 A7 G5 A7 C2 A7 G5 A7 | C2 A7 G5 A7 C2 A7 G5 A7 | C2 A7 G5 A7 C2 A7 G5 A7 | "
           "C2 A7 G5 A7 C2 A7 G5 A7")}};
}();

}  // namespace table4
