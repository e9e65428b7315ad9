#include "tables/table7/event_table.h"

#include "tables/table7/blood_targets.h"
#include "tables/table7/lanes.h"
#include "tables/table7/ramps.h"

namespace table7 {
namespace {

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  for (int colour = 0xCB; colour <= 0xCE; ++colour) at(colour) = on_top_lane;
  at(0xF0) = on_ramp_enter;
  at(0xF1) = on_ramp_exit;
  at(0xF2) = on_right_ghost_lane;
  at(0xF3) = on_left_ghost_lane;
  at(0xF4) = on_axe_ramp;
  at(0xF5) = on_spider_ramp;
  at(0xF6) = on_wisp_ramp;
  at(0xF7) = on_ladder_target;
  at(0xF8) = on_poison_target;
  at(0xF9) = on_split_switch;
  for (int colour = 0xFA; colour <= 0xFE; ++colour) at(colour) = on_blood_target;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table7
