/*
 * Moves balls over table1's picture the way table1's handlers would when a switch moves a ball.
 * TiltableSim reaches the private dispatch and kicker_hit through friendship. dispatch gets each
 * colour under the ball, and kicker_hit gets each kicker hit. In answer, TableSim sets the ball
 * level and cooldowns, moves the ball, and marks named places that the shot tests count. The
 * kickback arm flags and the last ramp exit are the only state it keeps beyond the engine's.
 */
#include "tables/table1/tests/data_table_sim.h"

#include "table1_data.h"

namespace table1::test {

namespace d = table1_data;

TableSim::TableSim(bool tilted) : TiltableSim({.picture = table1_data::picture}, tilted) {}

// The kicker hook: top kickers (y 200 or less) kick with P2, the slingshots with 8.
void TableSim::kicker_hit() {
  engine::GameState& s = g();
  // A top kicker is known by the ball's y of 200 or less.
  const bool top_kicker = balls().ball_y[0] <= 200;
  s.bumper_kick = top_kicker ? uint8_t(s.params.kicker_kick) : 8;
  s.trigger_cooldown = 7;
  if (top_kicker) mark("top kickers");
}

bool TableSim::dispatch(uint8_t colour) {
  engine::GameState& s = g();
  // Colours below 170 are reported as not handled.
  if (colour < 170) return false;
  // On the ramp, only the exits colour counts, so switches drawn beneath the ramp are ignored.
  if (s.current_ball_level == 1 && colour != d::kRampExitsTrigger) return false;
  switch (colour) {
    case d::kRampEntryTrigger:
      s.current_ball_level = 1;
      s.trigger_cooldown = 5;
      break;
    case d::kRampExitsTrigger:
      if (s.current_ball_level != 0) {
        s.current_ball_level = 0;
        s.trigger_cooldown = 21;
        last_ramp_exit_ = {s.cur_x, s.cur_y};
        // An exit left of x 100 stops the ball where it is, like on_ramp_exit's stop_ball. The
        // exit point is recorded for the ramp tests.
        if (s.cur_x < 100) move_to(s.cur_x, s.cur_y, 0, 0);
      }
      break;
    case d::kCrystalBallHoleTrigger:
      move_to(267, 153, -80, -40);
      s.trigger_cooldown = 15;
      break;
    case d::kBonepileHoleTrigger:
      move_to(228, 83, -100, 100);
      s.trigger_cooldown = 15;
      break;
    case d::kLockHoleTrigger:  // the ball leaves the hole where it lies
      s.balls.ball_vx[0] = -70;
      s.balls.ball_vy[0] = 50;
      s.trigger_cooldown = 15;
      break;
    case d::kJackpotHoleTrigger:  // the one-way gate's colour too
      // Right of column 145, this colour is the one-way gate. A ball moving right is pushed back 2
      // pixels and its vx is reversed and made 4 stronger, so 30 becomes -34. A ball already
      // moving left only gets a cooldown of 2.
      if (s.cur_x >= 145) {
        if (s.cur_vx >= 0) move_to(s.cur_x - 2, s.cur_y, -s.cur_vx - 4, s.cur_vy);
        s.trigger_cooldown = 2;
      } else {
        mark("jackpot hole");
        move_to(s.cur_x, s.cur_y, 40, 120);
        s.trigger_cooldown = 15;
      }
      break;
    case d::kLeftKickbackArmTrigger:
    case d::kRightKickbackArmTrigger:
      // The bool comparison gives index 0 for left and 1 for right.
      kickback_armed_[colour == d::kRightKickbackArmTrigger] = true;
      s.trigger_cooldown = 15;
      break;
    case d::kLeftKickbackFireTrigger:
    case d::kRightKickbackFireTrigger: {
      const bool right = colour == d::kRightKickbackFireTrigger;
      if (kickback_armed_[right]) {
        kickback_armed_[right] = false;
        // These are the same x (9 or 273), y 359 and vy -300 as table1's kickback records, and
        // firing happens only if that side was armed first.
        move_to(right ? 273 : 9, 359, 0, -300);
        s.trigger_cooldown = 15;
      }
      break;
    }
    default:  // targets and the dragon gold hold the scan; walls and art do nothing
      if (colour == d::kDragonGoldTargetTrigger ||
          (colour >= d::kTarget1Trigger && colour <= d::kTarget7Trigger))
        s.trigger_cooldown = 15;
      // Only targets 1 to 3 count as "target bank", although all seven set the cooldown.
      if (colour >= d::kTarget1Trigger && colour <= d::kTarget3Trigger)
        mark("target bank");  // the island
      break;
  }
  return true;
}

}  // namespace table1::test
