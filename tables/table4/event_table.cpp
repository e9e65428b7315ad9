/*
 * Maps each of the colours F2h to FEh, one per row, to its handler. The table is built once as a
 * constant, and playfield_events returns a reference to it.
 */
#include "tables/table4/event_table.h"

#include "engine/event_rows.h"
#include "tables/table4/lanes.h"
#include "tables/table4/ramps.h"
#include "tables/table4/shots.h"
#include "tables/table4/spinner.h"

namespace table4 {
namespace {

constexpr engine::EventRow kRows[] = {
    {0xF2, 0xF2, on_target_pair}, {0xF3, 0xF3, on_inlane}, {0xF4, 0xF4, on_top_lane},
    {0xF5, 0xF5, on_ramp_a}, {0xF6, 0xF6, on_ramp_b}, {0xF7, 0xF7, on_shot_small},
    {0xF8, 0xF8, on_shot_medium}, {0xF9, 0xF9, on_timer_shot}, {0xFA, 0xFA, on_scoop},
    {0xFB, 0xFB, on_spinner}, {0xFC, 0xFC, on_outlane}, {0xFD, 0xFD, on_gate_right},
    {0xFE, 0xFE, on_gate_left},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table4
