// The part of a table's compiled data that every table has, as the engine takes it: the
// picture, palette, ball, art, flipper shapes and speaker lists, and the routine that puts it
// into a profile. A table's own data (its animations) comes beside it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/table_profile.h"
#include "graphics/generated_art.h"

namespace engine {

struct TableData {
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
};

// The speaker lists as the flow takes them: each effect's start in the shared storage.
SpeakerLists speaker_lists(const TableData& data);
// Puts the data into the profile; its art's views go into `views`. The profile then refers to
// the data and the views: they must outlive it.
void use_table_data(TableProfile& profile, gfx::ArtViews& views, const TableData& data);

// The colour bands a table's checks state, as the data compiler gives them (colour_bands): per
// level, table then ramp, whether stated, then the first and last colour of its solid, kicker,
// overlay and trigger band.
using ColourBands = uint8_t[2][9];
// The walls, kickers, overlay and trigger bands of each stated level into the table's rows.
void use_colour_bands(TableProfile& profile, const ColourBands& bands);

// What every table's rules give the flow and the effects.
struct TableRows {
  // Score 0, the start LampTable, own state: the whole PlayerBlock, so its size is the block's.
  std::span<const uint8_t> player_block_start;
  std::span<const uint8_t> attract_lamps;
  const PlayfieldEventTable* playfield_events;
};

// The table's own rows (tables/<name>/rows.cpp) with the data put in and the rows every table
// has; the table's hooks come after.
TableProfile table_profile_with(TableProfile table_rows, gfx::ArtViews& views,
                                const TableData& data, const TableRows& rows);

}  // namespace engine

// The view of a table's compiled data by the data compiler's names in namespace `ns` (with the
// flipper shapes every table shares); the including file has "<ns>.h" and "flipper_shape_data.h".
// A table whose ball is another table's names that ball's sprite.
#define ENGINE_TABLE_DATA_WITH_BALL(ns, ball)                                      \
  engine::TableData {                                                              \
    ns::picture, ns::palette, ball,                                                \
        gfx::GeneratedArt{ns::plunger,        ns::pause_banner, ns::locked_ball,   \
                          ns::flipper_frames, ns::score_digits, ns::lamp_images},  \
        flipper_shapes::left_flipper_shapes, flipper_shapes::right_flipper_shapes, \
        ns::speaker_storage, ns::speaker_tables                                    \
  }
#define ENGINE_TABLE_DATA(ns) ENGINE_TABLE_DATA_WITH_BALL(ns, ns::ball_sprite_template)
