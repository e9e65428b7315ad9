// The tables of tables/tables.cmake by their number, as the launcher counts them from 1.
#pragma once

#include "engine/table_profile.h"
#include "resident/sound_parts.h"
#include "tables/table_count.h"

namespace tables {

// Table n's own rows in every part of the engine (n from 1 to kTableCount; others throw
// std::out_of_range).
engine::TableProfile rows_of(int table);

// What table n states about its sound effects, for the launcher's shared area (n as above).
const launcher::TableSounds& sounds_of(int table);

}  // namespace tables
