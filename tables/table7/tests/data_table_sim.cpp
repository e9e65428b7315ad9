#include "tables/table7/tests/data_table_sim.h"

#include "table7_data.h"
#include "tables/table7/rows.h"

namespace table7::test {
namespace {

constexpr int kGateStep = 40;
constexpr int kDeadStopRow = 200;
constexpr uint8_t kFirstWall = 0xCF, kLastWall = 0xEF;

}  // namespace

bool over_gate(int x, int y) {
  const uint16_t* list = table7_data::gate_pixels;
  for (int i = 1; i <= list[0]; ++i)
    for (int k = 0; k < 2; ++k) {
      const int px = (list[i] + k) % 320, py = (list[i] + k) / 320;
      if (px >= x && px < x + 15 && py >= y && py < y + 14) return true;
    }
  return false;
}

TableSim::TableSim(bool tilted)
    : TiltableSim({.picture = table7_data::picture,
                   .physics = table7::rows().physics,
                   .first_trigger = {0xC6, 0xC3},
                   .last_scanned_row = 399},
                  tilted) {}

// The kicker hook: pop bumpers (y 200 or less) kick with P2, the slingshots with 9. The runs
// count no kicker cooldown down.
void TableSim::kicker_hit() {
  g().bumper_kick = balls().ball_y[0] <= kDeadStopRow ? uint8_t(g().params.kicker_kick) : 9;
}

void TableSim::set_gate(bool closed) {
  if (closed == gate_closed_) return;
  gate_closed_ = closed;
  const int d = closed ? kGateStep : -kGateStep;
  const uint16_t* list = table7_data::gate_pixels;
  for (int i = 1; i <= list[0]; ++i)
    for (int k = 0; k < 2; ++k) g().picture[list[i] + k] = uint8_t(g().picture[list[i] + k] + d);
}

Outcome TableSim::run_closing_gate(int max_frames) {
  for (int f = 0; f < max_frames && !gate_closed_; ++f) {
    frame();
    if (!balls().ball_active[0]) return Outcome::kDrained;
    if (balls().ball_x[0] <= kGateCloseX) {
      closed_at_ = {balls().ball_x[0], balls().ball_y[0]};
      set_gate(true);
    }
  }
  return run(max_frames);
}

// table7's dispatcher and the handlers' moves: on the ramp level only the exit and the three
// ramps' switches pass; an exit at row 200 or below stops the ball dead.
bool TableSim::dispatch(uint8_t c) {
  namespace k = table7_data;
  engine::GameState& s = g();
  if (c >= kFirstWall && c <= kLastWall) return false;
  const bool on_ramp = s.current_ball_level == 1;
  const bool ramp_switch = c >= k::kAxeRampTrigger && c <= k::kWispRampTrigger;
  if (!on_ramp && ramp_switch) mark(kRampSwitchOnTable);
  if (on_ramp && c != k::kRampExitsTrigger && !ramp_switch) return false;
  if (c == k::kSplitSwitchTrigger)
    mark(s.cur_x <= kSplitHalfX ? "split left half" : "split right half");
  switch (c) {
    case k::kRampEntriesTrigger:
      s.current_ball_level = 1;
      s.trigger_cooldown = 1;
      break;
    case k::kRampExitsTrigger:
      if (!on_ramp) return false;
      s.current_ball_level = 0;
      s.trigger_cooldown = 1;
      if (s.cur_y >= kDeadStopRow) move_to(s.cur_x, s.cur_y, 0, 0);
      break;
    default:
      if (c < 0xCB) return false;
      s.trigger_cooldown = 15;
      break;
  }
  return true;
}

}  // namespace table7::test
