// table3 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table3/flippers.h"
#include "tables/table3/player_state.h"

namespace table3 {

struct Table3Data : engine::TableData {
  UpperShapes upper_flipper_shapes;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table3Data& data, Table3Rules& rules, gfx::ArtViews& views);

// table3's compiled data (the library table3_data) as the rules and the engine take it.
const Table3Data& data_view();

}  // namespace table3
