#include "tables/table5/tests/data_table_sim.h"

#include "table5_data.h"
#include "tables/table5/rows.h"

namespace table5::test {
namespace {

namespace d = table5_data;

constexpr uint8_t kGateWall = 0xED, kGatePlain = 0x01;
constexpr int kLowerHalf = 200 * 320;  // pixel lists index the picture's lower half

// Each point of a pixel list fills its pixel and the one to its right.
void write_pairs(std::vector<uint8_t>& pic, const uint16_t* list, uint8_t colour) {
  for (int i = 1; i <= list[0]; ++i) {
    pic[kLowerHalf + list[i]] = colour;
    pic[kLowerHalf + list[i] + 1] = colour;
  }
}

}  // namespace

std::vector<uint8_t> picture_with_gate(Gate gate) {
  std::vector<uint8_t> pic(table5_data::picture, table5_data::picture + 320 * 400);
  const bool open = gate == Gate::kOpen;
  write_pairs(pic, table5_data::outlane_gate_diagonal, open ? kGateWall : kGatePlain);
  write_pairs(pic, table5_data::outlane_gate_vertical, open ? kGatePlain : kGateWall);
  return pic;
}

namespace {

std::span<const uint8_t> picture_of(Gate gate) {
  static const std::vector<uint8_t> closed = picture_with_gate(Gate::kClosed);
  static const std::vector<uint8_t> open = picture_with_gate(Gate::kOpen);
  return gate == Gate::kOpen ? open : closed;
}

}  // namespace

TableSim::TableSim(Gate gate, bool tilted)
    : TiltableSim({.picture = picture_of(gate),
                   .physics = table5::rows().physics,
                   .first_trigger = {192, 195},
                   .last_scanned_row = 399},
                  tilted) {}

// The kicker hook: pop bumpers (y 200 or less) kick with P2, the slingshots with 6.
void TableSim::kicker_hit() {
  engine::GameState& s = g();
  s.bumper_kick = balls().ball_y[0] <= 200 ? uint8_t(s.params.kicker_kick) : 6;
  s.trigger_cooldown = 2;
}

bool TableSim::dispatch(uint8_t colour) {
  engine::GameState& s = g();
  if (colour < 0xAA) return false;
  if (colour >= d::kBumpersTargetBTrigger && colour <= d::kBumpersTargetSTrigger)
    mark("BUMPERS bank");
  if (colour >= d::kPoolTargetPTrigger && colour <= d::kPoolTargetLTrigger) mark("POOL bank");
  if (colour == d::kRightPairLowerTrigger || colour == d::kRightPairUpperTrigger)
    mark("right pair");
  switch (colour) {
    case d::kOneWayGateTrigger:
      if (s.cur_vx >= 0) move_to(s.cur_x - 2, s.cur_y, -s.cur_vx, s.cur_vy);
      s.trigger_cooldown = 2;
      break;
    case d::kSaucerTrigger:  // held, then released down and to the left
      move_to(49, 222, -80, 90);
      s.trigger_cooldown = 15;
      break;
    default:  // targets, lanes and shots hold the scan; walls and art do nothing
      if ((colour >= d::kBumpersTargetBTrigger && colour <= d::kRightPairUpperTrigger) ||
          colour >= d::kTopLane1Trigger)
        s.trigger_cooldown = 15;
      break;
  }
  return true;
}

}  // namespace table5::test
