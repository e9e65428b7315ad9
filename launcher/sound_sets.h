// The EffectRecords the launcher puts in the shared area: 25 synthesised effects for each table,
// one set per table theme.
#pragma once

#include <array>
#include <cstdint>

#include "launcher/effect_record.h"

namespace launcher {

using SoundSet = std::array<Effect, kRecordsPerTable>;

// The set of table 1 to 7.
SoundSet sound_set_for_table(int table);

// The 25 records in the layout of the shared area (record n at 64 x n).
std::array<uint8_t, kAreaSize> shared_area_records(int table);

}  // namespace launcher
