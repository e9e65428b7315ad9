/*
 * Maps ranges of playfield colours to table5's handlers and builds the engine's event table from
 * them once, at compile time; playfield_events hands out that one table.
 */
#include "tables/table5/event_table.h"

#include "engine/event_rows.h"
#include "tables/table5/lanes.h"
#include "tables/table5/lit_shots.h"
#include "tables/table5/saucer.h"
#include "tables/table5/target_banks.h"

namespace table5 {
namespace {

// Each row is an inclusive colour range, and its handler takes the colour less the range's first
// colour, so colour 0xC3 reaches on_bumpers_target as target 3.
constexpr engine::EventRow kRows[] = {
    {0xC0, 0xC6, on_bumpers_target}, {0xC7, 0xCA, on_pool_target},
    {0xCB, 0xCC, on_right_pair_target}, {0xF0, 0xF3, on_top_lane}, {0xF4, 0xF6, on_right_lane},
    {0xF7, 0xF7, on_lit_shot_advance}, {0xF8, 0xF8, on_spot_ball_shot}, {0xF9, 0xF9, on_left_lane},
    {0xFA, 0xFA, on_thousand_spot}, {0xFB, 0xFB, on_lit_shot_advance}, {0xFC, 0xFC, on_outlane},
    {0xFD, 0xFD, on_saucer}, {0xFE, 0xFE, on_gate_left},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table5
