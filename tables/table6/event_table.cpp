#include "tables/table6/event_table.h"

#include "tables/table6/switches.h"

namespace table6 {
namespace {

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  at(0xF2) = on_scoop;
  for (int colour = 0xF3; colour <= 0xF7; ++colour) at(colour) = on_top_ring;
  at(0xF8) = on_left_lane;
  at(0xF9) = on_sword_lanes;
  at(0xFA) = on_yellow_bumper_switch;
  at(0xFB) = on_outlane;
  at(0xFC) = on_outlane;
  at(0xFD) = on_gate_left;
  at(0xFE) = on_gate_left;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table6
