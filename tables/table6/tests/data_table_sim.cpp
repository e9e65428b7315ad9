#include "tables/table6/tests/data_table_sim.h"

#include "table6_data.h"
#include "tables/table6/rows.h"

namespace table6::test {

namespace d = table6_data;

TableSim::TableSim(bool tilted)
    : TiltableSim({.picture = table6_data::picture,
                   .physics = table6::rows().physics,
                   .first_trigger = {208, 195},
                   .last_scanned_row = 399},
                  tilted) {}

// Every kicker kicks with P2 and holds the next kicks for 4 frames.
void TableSim::kicker_hit() {
  g().bumper_kick = uint8_t(g().params.kicker_kick);
  g().trigger_cooldown = 4;
}

bool TableSim::dispatch(uint8_t colour) {
  engine::GameState& s = g();
  if (colour < d::kScoopTrigger) return false;  // walls, kickers and flippers set no cooldown
  switch (colour) {
    case d::kScoopTrigger:  // held 49 frames where it lies, then ejected down and to the right
      if (scoop_hold_ == 0) scoop_hold_ = 50;
      if (--scoop_hold_ == 45) --scoop_hold_;
      if (scoop_hold_ == 0) {
        move_to(kScoopEject.x, kScoopEject.y, kScoopEjectVx, kScoopEjectVy);
        s.trigger_cooldown = 15;
      } else {
        move_to(s.cur_x, s.cur_y, 0, 0);
        s.trigger_cooldown = 1;
      }
      break;
    case d::kOneWayGateTrigger:  // turns back a ball moving right
      if (s.cur_vx >= 0) move_to(s.cur_x - 1, s.cur_y, -s.cur_vx, s.cur_vy);
      s.trigger_cooldown = 3;
      break;
    default:  // rings, lanes, the meeting point, the yellow switch, outlanes
      s.trigger_cooldown = 15;
      break;
  }
  return true;
}

}  // namespace table6::test
