#include "tables/table2/event_table.h"

#include "tables/table2/kicker_hook.h"
#include "tables/table2/devil_moon.h"
#include "tables/table2/ramps.h"
#include "tables/table2/targets.h"

namespace table2 {
namespace {

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  at(0xCB) = on_fleet_target;
  at(0xCC) = on_return_lane_entry;
  at(0xCD) = on_return_lane_entry;
  at(0xCE) = on_return_lane_exit;
  at(0xCF) = on_return_lane_exit;
  at(0xF0) = on_ramp_enter;
  at(0xF1) = on_ramp_exit;
  at(0xF2) = on_jackpot_ramp;
  for (int colour = 0xF3; colour <= 0xF6; ++colour) at(colour) = on_target_bank;
  at(0xF7) = on_devil_moon_hole;
  at(0xF8) = on_rocket_ramp;
  at(0xF9) = on_asteroids;
  at(0xFB) = on_satellite_hole;
  at(0xFD) = on_rocket_kicker;
  at(0xFE) = on_space_station;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table2
