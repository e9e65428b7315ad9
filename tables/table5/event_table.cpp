#include "tables/table5/event_table.h"

#include "tables/table5/lanes.h"
#include "tables/table5/lit_shots.h"
#include "tables/table5/saucer.h"
#include "tables/table5/target_banks.h"

namespace table5 {
namespace {

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  for (int colour = 0xC0; colour <= 0xC6; ++colour) at(colour) = on_bumpers_target;
  for (int colour = 0xC7; colour <= 0xCA; ++colour) at(colour) = on_pool_target;
  at(0xCB) = on_right_pair_target;
  at(0xCC) = on_right_pair_target;
  for (int colour = 0xF0; colour <= 0xF3; ++colour) at(colour) = on_top_lane;
  for (int colour = 0xF4; colour <= 0xF6; ++colour) at(colour) = on_right_lane;
  at(0xF7) = on_lit_shot_advance;
  at(0xF8) = on_spot_ball_shot;
  at(0xF9) = on_left_lane;
  at(0xFA) = on_thousand_spot;
  at(0xFB) = on_lit_shot_advance;
  at(0xFC) = on_outlane;
  at(0xFD) = on_saucer;
  at(0xFE) = on_gate_left;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

}  // namespace table5
