/*
 * Lists table7's trigger colour ranges with their handlers and turns them, at compile time, into
 * the engine's playfield event table that playfield_events returns. Two ranges share a single
 * handler each: 0xCB-0xCE for the top lanes and 0xFA-0xFE for the blood targets. Those handlers
 * work out which lane or target was hit from the colour.
 */
#include "tables/table7/event_table.h"

#include "engine/event_rows.h"
#include "tables/table7/blood_targets.h"
#include "tables/table7/lanes.h"
#include "tables/table7/ramps.h"

namespace table7 {
namespace {

constexpr engine::EventRow kRows[] = {
    {0xCB, 0xCE, on_top_lane}, {0xF0, 0xF0, on_ramp_enter}, {0xF1, 0xF1, on_ramp_exit},
    {0xF2, 0xF2, on_right_ghost_lane}, {0xF3, 0xF3, on_left_ghost_lane}, {0xF4, 0xF4, on_axe_ramp},
    {0xF5, 0xF5, on_spider_ramp}, {0xF6, 0xF6, on_wisp_ramp}, {0xF7, 0xF7, on_ladder_target},
    {0xF8, 0xF8, on_poison_target}, {0xF9, 0xF9, on_split_switch}, {0xFA, 0xFE, on_blood_target},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table7
