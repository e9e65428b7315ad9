/*
 * Maps inclusive ranges of trigger colours in the collision picture to table2's rule handlers, and
 * builds from them, at compile time, the playfield event table that playfield_events returns. Each
 * handler is called with the colour that was hit.
 */
#include "tables/table2/event_table.h"

#include "engine/event_rows.h"
#include "tables/table2/kicker_hook.h"
#include "tables/table2/devil_moon.h"
#include "tables/table2/ramps.h"
#include "tables/table2/targets.h"

namespace table2 {
namespace {

// Ranges are inclusive, so 0xF3-0xF6 sends four colours to on_target_bank, which subtracts 0xF3 to
// get the target index 0-3.
constexpr engine::EventRow kRows[] = {
    {0xCB, 0xCB, on_fleet_target}, {0xCC, 0xCD, on_return_lane_entry},
    {0xCE, 0xCF, on_return_lane_exit}, {0xF0, 0xF0, on_ramp_enter}, {0xF1, 0xF1, on_ramp_exit},
    {0xF2, 0xF2, on_jackpot_ramp}, {0xF3, 0xF6, on_target_bank}, {0xF7, 0xF7, on_devil_moon_hole},
    {0xF8, 0xF8, on_rocket_ramp}, {0xF9, 0xF9, on_asteroids}, {0xFB, 0xFB, on_satellite_hole},
    {0xFD, 0xFD, on_rocket_kicker}, {0xFE, 0xFE, on_space_station},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table2
