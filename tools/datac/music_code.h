// The C++ of a table's music: constexpr values of the launcher's own types, for a header.
#pragma once

#include <string>

#include "model.h"

namespace datac {

// The headers the music's code needs.
std::string music_includes();
// `tune` (launcher::TuneScore), `sounds` (launcher::TableSounds) and what they point to.
std::string music_code(const Music& music);

}  // namespace datac
