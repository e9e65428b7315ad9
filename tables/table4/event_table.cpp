#include "tables/table4/event_table.h"

#include "tables/table4/lanes.h"
#include "tables/table4/ramps.h"
#include "tables/table4/shots.h"
#include "tables/table4/spinner.h"

namespace table4 {
namespace {

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  at(0xF2) = on_target_pair;
  at(0xF3) = on_inlane;
  at(0xF4) = on_top_lane;
  at(0xF5) = on_ramp_a;
  at(0xF6) = on_ramp_b;
  at(0xF7) = on_shot_small;
  at(0xF8) = on_shot_medium;
  at(0xF9) = on_timer_shot;
  at(0xFA) = on_scoop;
  at(0xFB) = on_spinner;
  at(0xFC) = on_outlane;
  at(0xFD) = on_gate_right;
  at(0xFE) = on_gate_left;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table4
