#include "tables/table1/event_table.h"

#include "tables/table1/holes.h"
#include "tables/table1/switches.h"

namespace table1 {
namespace {

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  at(199) = on_dragon_gold_target;
  at(200) = fire_left_kickback;
  at(201) = arm_left_kickback;
  at(202) = fire_right_kickback;
  at(203) = arm_right_kickback;
  at(240) = on_ramp_enter;
  at(241) = on_ramp_exit;
  at(242) = on_crystal_ball_hole;
  for (int colour = 243; colour <= 249; ++colour) at(colour) = on_target_bank;
  at(251) = on_bonepile_hole;
  at(253) = on_lock_hole;
  at(254) = on_jackpot_hole;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table1
