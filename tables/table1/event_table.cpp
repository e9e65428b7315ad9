/*
 * Maps playfield trigger numbers to table1's handlers, one inclusive range per row. The row
 * 243–249 sends seven triggers to on_target_bank, one for each of kTargets. playfield_event_table
 * turns the rows into a lookup table at compile time.
 */
#include "tables/table1/event_table.h"

#include "engine/event_rows.h"
#include "tables/table1/holes.h"
#include "tables/table1/switches.h"

namespace table1 {
namespace {

constexpr engine::EventRow kRows[] = {
    {199, 199, on_dragon_gold_target}, {200, 200, fire_left_kickback},
    {201, 201, arm_left_kickback}, {202, 202, fire_right_kickback}, {203, 203, arm_right_kickback},
    {240, 240, on_ramp_enter}, {241, 241, on_ramp_exit}, {242, 242, on_crystal_ball_hole},
    {243, 249, on_target_bank}, {251, 251, on_bonepile_hole}, {253, 253, on_lock_hole},
    {254, 254, on_jackpot_hole},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table1
