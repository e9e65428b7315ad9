// table7's tune, played by the music driver while the table has the music on.
#pragma once

#include "launcher/tune_parts.h"

namespace table7 {

// Ghosts: a slow wavering minor line with a tritone in the bass.
inline constexpr launcher::TuneScore kTune = [] {
  using namespace launcher;
  return TuneScore{
    "haunt", 240,
    {with_vibrato(lead(Waveform::kSine,
                       "D5:2 F5 E5 D5:2 C#5 D5 | Bb4:2 A4 G#4 A4:4 | D5:2 F5 A5 G#5:2 F5 E5 | "
                       "F5 E5 D5 C#5 D5:4", 0.22f), 35, 5),
     bass(Waveform::kTriangle, "D2:4 A2:4 | G2:4 A2:4 | D2:4 G#2:4 | A2:4 D2:4", 0.2f),
     drums("C2 - - - - - A6 - | C2 - - - - - A6 - | C2 - - - - - A6 - | C2 - - - - - A6 -", 0.07f)}};
}();

}  // namespace table7
