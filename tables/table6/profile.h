// table6 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table6/player_state.h"

namespace table6 {

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const engine::TableData& data, Table6Rules& rules,
                                  gfx::ArtViews& views);

// table6's compiled data (the library table6_data) as the rules and the engine take it.
const engine::TableData& data_view();

}  // namespace table6
