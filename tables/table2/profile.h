// table2 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include <cstdint>
#include <span>

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table2/player_state.h"

namespace table2 {

struct Table2Data : engine::TableData {
  // The upper flipper's walls per right-flipper position, counted lists in the upper half.
  std::span<const uint16_t* const> upper_flipper_shapes;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table2Data& data, Table2Rules& rules, gfx::ArtViews& views);

// table2's compiled data (the library table2_data) as the rules and the engine take it.
const Table2Data& data_view();

}  // namespace table2
