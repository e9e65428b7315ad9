// table1 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table1/animations.h"
#include "tables/table1/player_state.h"

namespace table1 {

struct Table1Data : engine::TableData {
  AnimationArt animations;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table1Data& data, Table1Rules& rules, gfx::ArtViews& views);

// table1's compiled data (the library table1_data) as the rules and the engine take it.
const Table1Data& data_view();

}  // namespace table1
