// The EffectRecords the launcher puts in the shared area: 25 synthesised effects for a table,
// made from what it states about its sounds.
#pragma once

#include <array>
#include <cstdint>

#include "resident/effect_record.h"
#include "resident/sound_parts.h"

namespace launcher {

using SoundSet = std::array<Effect, kRecordsPerTable>;

// The roles coloured by the table's theme, in its order, with its own sounds.
SoundSet sound_set(const TableSounds& sounds);

// The 25 records in the layout of the shared area (record n at 64 x n).
std::array<uint8_t, kAreaSize> shared_area_records(const TableSounds& sounds);

}  // namespace launcher
