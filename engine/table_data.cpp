/*
 * Puts a table's compiled data into its profile: the start-up picture and palette, the speaker
 * lists, the ball sprite, the flipper collision shapes and the generated art, then the player
 * block, attract lamps and playfield events its rules give. speaker_lists turns each effect's list
 * pointer into an index into the shared storage. use_colour_bands copies the colour ranges of each
 * stated level.
 */
#include "engine/table_data.h"

#include <algorithm>
#include <utility>

namespace engine {

SpeakerLists speaker_lists(const TableData& data) {
  SpeakerLists lists;
  lists.divisors = data.speaker_storage;
  // Only the first kEffects tables are read.
  const size_t n = std::min<size_t>(data.speaker_tables.size(), kEffects);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t* list = data.speaker_tables[i];
    // The start is the list's distance into the storage: a list beginning at the storage's seventh
    // word gives 6. A null pointer leaves that effect's start as SpeakerLists sets it.
    if (list) lists.starts[i] = uint16_t(list - data.speaker_storage.data());
  }
  return lists;
}

void use_colour_bands(TableProfile& profile, const ColourBands& bands) {
  enum Band { kSolid, kKicker, kOverlay, kTrigger };
  const auto band = [](const uint8_t* level, Band b) {
    // Byte 0 says whether the level is stated, then come first/last pairs, so kOverlay (2) reads
    // bytes 5 and 6.
    return ColourRange{level[1 + 2 * b], level[2 + 2 * b]};
  };
  // An unstated level, with first byte zero, leaves the profile's rows as they were.
  if (const uint8_t* table = bands[0]; table[0]) {
    profile.physics.table_walls = band(table, kSolid);
    profile.physics.kickers = band(table, kKicker);
    profile.effects.overlay = band(table, kOverlay);
    profile.effects.trigger = band(table, kTrigger);
  }
  // The ramp level sets no kicker band.
  if (const uint8_t* ramp = bands[1]; ramp[0]) {
    profile.physics.ramp_walls = band(ramp, kSolid);
    profile.effects.ramp_overlay = band(ramp, kOverlay);
    profile.effects.ramp_trigger = band(ramp, kTrigger);
  }
}

void use_table_data(TableProfile& profile, gfx::ArtViews& views, const TableData& data) {
  profile.flow.start_up.picture = data.picture;
  profile.flow.start_up.palette = data.palette;
  profile.flow.sound.speaker = speaker_lists(data);
  profile.effects.ball_sprite_template = data.ball_sprite;
  const std::span<const uint16_t* const> sides[2] = {data.left_flipper_shapes,
                                                     data.right_flipper_shapes};
  FlipperShapes& shapes = profile.physics.flipper_shapes;
  for (size_t side = 0; side < 2; ++side) {
    // Shapes beyond the profile's slots are dropped, and slots with no shape keep their value.
    const size_t n = std::min<size_t>(sides[side].size(), shapes[side].size());
    for (size_t p = 0; p < n; ++p) shapes[side][p] = pixel_list(sides[side][p]);
  }
  gfx::use_generated_art(profile.graphics, views, data.art);
}

TableProfile table_profile_with(TableProfile table_rows, gfx::ArtViews& views,
                                const TableData& data, const TableRows& rows) {
  TableProfile profile = std::move(table_rows);
  use_table_data(profile, views, data);
  profile.flow.players.block_start = rows.player_block_start;
  profile.flow.start_up.attract_lamps = rows.attract_lamps;
  profile.effects.playfield_events = rows.playfield_events;
  return profile;
}

}  // namespace engine
