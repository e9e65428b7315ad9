// table5 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table5/player_state.h"

namespace table5 {

struct Table5Data : engine::TableData {
  OutlaneGate outlane_gate;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table5Data& data, Table5Rules& rules, gfx::ArtViews& views);

// table5's compiled data (the library table5_data) as the rules and the engine take it.
const Table5Data& data_view();

}  // namespace table5
