// The EffectRecords the launcher puts in the shared area: 25 synthesised effects for each table,
// one set per table theme.
#pragma once

#include <array>
#include <cstdint>

#include "launcher/effect_record.h"

namespace launcher {

using SoundSet = std::array<Effect, kRecordsPerTable>;

// The set of table 1 to tables::kTableCount, from the table's folder; any other table is
// refused with std::out_of_range (never given another table's sounds).
SoundSet sound_set_for_table(int table);

// The 25 records in the layout of the shared area (record n at 64 x n); refused as above.
std::array<uint8_t, kAreaSize> shared_area_records(int table);

}  // namespace launcher
