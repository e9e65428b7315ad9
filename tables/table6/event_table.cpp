/*
 * Maps inclusive ranges of playfield colours to table6's switch handlers, built at compile time
 * into the table that playfield_events returns.
 */
#include "tables/table6/event_table.h"

#include "engine/event_rows.h"
#include "tables/table6/switches.h"

namespace table6 {
namespace {

// Each row lists its first and last colour; 0xF3 to 0xF7 covers the five rings.
constexpr engine::EventRow kRows[] = {
    {0xF2, 0xF2, on_scoop}, {0xF3, 0xF7, on_top_ring}, {0xF8, 0xF8, on_left_lane},
    {0xF9, 0xF9, on_sword_lanes}, {0xFA, 0xFA, on_yellow_bumper_switch}, {0xFB, 0xFC, on_outlane},
    {0xFD, 0xFE, on_gate_left},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table6
