// table1 as one program of the engine: its data (from the compiled table description, or a
// test's fixture) and its rules at the engine's hooks, in one TableProfile.
#pragma once

#include <cstdint>
#include <span>

#include "engine/flow_table.h"
#include "engine/table_profile.h"
#include "graphics/generated_art.h"
#include "tables/table1/animations.h"
#include "tables/table1/player_state.h"

namespace table1 {

struct Table1Data {
  std::span<const uint8_t> picture;      // 320 x 400
  std::span<const uint8_t> palette;      // 256 x (red, green, blue), 8 bits each
  std::span<const uint8_t> ball_sprite;  // short-form LinearSprite, 15 x 14
  gfx::GeneratedArt art;
  // Collision shapes per flipper position 0-9, each a counted PixelList.
  std::span<const uint16_t* const> left_flipper_shapes;
  std::span<const uint16_t* const> right_flipper_shapes;
  // The 25 speaker lists in one storage, each effect's list by its first divisor.
  std::span<const uint16_t> speaker_storage;
  std::span<const uint16_t* const> speaker_tables;
  AnimationArt animations;
};

// The profile refers to the data, the rules and the views: they must outlive it.
engine::TableProfile make_profile(const Table1Data& data, Table1Rules& rules,
                                  gfx::ArtViews& views);

}  // namespace table1
