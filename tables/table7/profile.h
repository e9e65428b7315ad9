// table7 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include <cstdint>
#include <span>

#include "engine/table_data.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table7/player_state.h"

namespace table7 {

struct Table7Data : engine::TableData {
  // The shooter-lane gate: offsets of its pixel pairs in the picture's upper half.
  std::span<const uint16_t> gate_pixels;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table7Data& data, Table7Rules& rules, gfx::ArtViews& views);

// table7's compiled data (the library table7_data) as the rules and the engine take it.
const Table7Data& data_view();

}  // namespace table7
