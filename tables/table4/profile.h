// table4 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table4/player_state.h"

namespace table4 {

struct Table4Data : engine::TableData {
  SpinnerFrames spinner_frames;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table4Data& data, Table4Rules& rules, gfx::ArtViews& views);

// table4's compiled data (the library table4_data) as the rules and the engine take it.
const Table4Data& data_view();

}  // namespace table4
