#include "tables/table4/tests/data_table_sim.h"

#include "table4_data.h"
#include "tables/table4/rows.h"

namespace table4::test {

namespace d = table4_data;

TableSim::TableSim(bool tilted)
    : TiltableSim(
          {.picture = table4_data::picture,
           .physics = table4::rows().physics,
           .first_trigger = {208, 200},
           .plunger_lane = {"plunger lane", 290, 220, engine::test::kOpen, engine::test::kOpen}},
          tilted) {}

// The captive ball at rest hangs into the window under its lane; the physics pairs two balls
// whose places lie within a ball's width and height of each other.
bool TableSim::touches_captive_ball() {
  const int dx = g().cur_x - kCaptiveRest.x, dy = g().cur_y - kCaptiveRest.y;
  return dx >= -15 && dx <= 15 && dy >= -14 && dy <= 14;
}

void TableSim::show_spinner(const uint8_t* frame) {
  const int x = frame[0] | frame[1] << 8, y = frame[2] | frame[3] << 8;
  const int bytes = frame[4] | frame[5] << 8, rows = frame[6] | frame[7] << 8;
  const uint8_t* src = frame + 8;
  for (int r = 0; r < rows; ++r)
    for (int p = 0; p < 4; ++p)
      for (int i = 0; i < bytes; ++i) g().picture[(y + r) * 320 + x + p + 4 * i] = *src++;
}

bool TableSim::dispatch(uint8_t colour) {
  engine::GameState& s = g();
  const bool left = s.cur_x <= 145;
  switch (colour) {
    case d::kLeftInlaneTrigger:
      kickback_armed_[left ? 0 : 1] = true;
      s.trigger_cooldown = 15;
      break;
    case d::kRightRampTrigger:
    case d::kLeftRampTrigger:
    case d::kTimerShotTrigger: s.trigger_cooldown = 15; break;
    case d::kScoopTrigger:  // held, paid, then ejected: only the eject moves it on
      move_to(kScoopEject.x, kScoopEject.y, -55, 190);
      s.trigger_cooldown = 15;
      break;
    case d::kSpinnerTrigger: s.trigger_cooldown = 3; break;
    case d::kLeftOutlaneTrigger:
      if (kickback_armed_[left ? 0 : 1]) {
        kickback_armed_[left ? 0 : 1] = false;
        const Point to = kKickback[left ? 0 : 1];
        move_to(to.x, to.y, 0, -300);
      }
      s.trigger_cooldown = 15;
      break;
    case d::kGateRightTrigger:
      if (s.cur_vx <= 0) move_to(s.cur_x + 3, s.cur_y, -s.cur_vx, s.cur_vy);
      s.trigger_cooldown = 2;
      break;
    case d::kGateLeftTrigger:  // the gate's own cooldown holds every trigger for two frames
      if (s.cur_vx >= 0) move_to(s.cur_x - 3, s.cur_y, -s.cur_vx, s.cur_vy);
      s.trigger_cooldown = 2;
      break;
    case d::kLeftPairTargetTrigger:
      mark(left ? "left target" : "right target");
      s.trigger_cooldown = 1;
      break;
    case d::kTopLane1Trigger:
    case d::kSmallShotTrigger:
    case d::kMediumShotTrigger: s.trigger_cooldown = 1; break;
    default:  // walls and kickers run the dispatcher to no effect
      if (touches_captive_ball()) mark("captive ball");
      return false;
  }
  return true;
}

}  // namespace table4::test
