/*
 * Builds the simulated table that runs balls over table3's real picture, and moves the ball by
 * hand where table3's switch handlers would. sim_table gathers the picture, the physics rows, the
 * first trigger pair and the last scanned row. It also wires in the upper-flipper step and the
 * table's bounce, and the constructor hands the result to TiltableSim with the tilt flag. dispatch
 * and kicker_hit are private, and TiltableSim is a friend so it can reach them. dispatch keeps the
 * ramp level, the chosen ramp and the kickback flags between calls.
 */
#include "tables/table3/tests/data_table_sim.h"

#include "engine/physics/physics_state.h"
#include "table3_data.h"
#include "tables/table3/flippers.h"
#include "tables/table3/rows.h"

namespace table3::test {
namespace {

namespace d = table3_data;

}  // namespace

TableSim::TableSim(bool tilted) : TiltableSim(sim_table(), tilted) {}

engine::test::SimTable TableSim::sim_table() {
  engine::test::SimTable t{.picture = d::picture,
                           .physics = table3::rows().physics,
                           .first_trigger = {0xD3, 0xD5},
                           .last_scanned_row = 399};
  // The lambda adds table3's upper flipper shapes to the shared flipper step, which the table's
  // own move_flippers signature doesn't carry.
  t.move_flippers = [](engine::PhysicsState& g, const engine::PhysicsTable& table) {
    move_flippers(g, table, d::upper_flipper_shapes);
  };
  t.bounce_ball = bounce_ball;
  return t;
}

// The slingshots push the ball off with P2.
void TableSim::kicker_hit() { g().bumper_kick = uint8_t(g().params.kicker_kick); }

// Colours below the ramp entrance trigger return false. On the ramp (level 1), every colour except
// the three ramp triggers also returns false, so physics alone handles them. Every other colour
// returns true after its case. side splits the table at x 145: a ball at x 150 is side 1, at x 140
// side 0.
bool TableSim::dispatch(uint8_t colour) {
  engine::GameState& s = g();
  if (colour < d::kRampEntranceLeftTrigger) return false;
  const bool ramp = s.current_ball_level == 1;
  if (ramp && colour != d::kRampExitLeftTrigger && colour != d::kRampGuardTrigger &&
      colour != d::kRampMadeTrigger)
    return false;
  const int side = s.cur_x >= 145 ? 1 : 0;
  switch (colour) {
    case d::kRampEntranceLeftTrigger:
      if (!ramp) {
        s.current_ball_level = 1;
        // Read later by the ramp-made case: entering at x 100 or less reports the ship ramp,
        // otherwise the Pegasus ramp.
        ramp_from_left_ = s.cur_x <= 100;
      }
      s.trigger_cooldown = 1;
      break;
    case d::kRampExitLeftTrigger:
      s.trigger_cooldown = 1;
      if (ramp) {
        // Leaving the ramp drops the ball to level 0 and records the exit point. At y 180 or
        // lower, the ball is placed again where it is with both velocity arguments 0.
        s.trigger_cooldown = 15;
        s.current_ball_level = 0;
        last_ramp_exit_ = {s.cur_x, s.cur_y};
        if (s.cur_y >= 180) move_to(s.cur_x, s.cur_y, 0, 0);
      } else if (s.cur_y >= 180) {
        mark("lowest exit from the table");
      }
      break;
    case d::kRampGuardTrigger: s.trigger_cooldown = 5; break;
    case d::kRampMadeTrigger:
      mark(ramp_from_left_ ? "ship ramp" : "Pegasus ramp");
      s.trigger_cooldown = 10;
      break;
    case d::kMinotaurHoleTrigger:
      // The same colour counts as the Minotaur hole up to x 145, and as the right loop beyond it.
      if (s.cur_x <= 145) {
        mark("Minotaur hole");
        move_to(78, 69, 165, 111);
        s.trigger_cooldown = 15;
      } else {
        mark("right loop");
        s.trigger_cooldown = 2;
      }
      break;
    case d::kSwordHoleTrigger:
      move_to(78, 69, 165, 111);
      s.trigger_cooldown = 15;
      break;
    case d::kSymbolHoleTrigger:
      move_to(235, 91, 180, 0);
      s.trigger_cooldown = 15;
      break;
    case d::kLeftInlaneTrigger:
      kickback_armed_[size_t(side)] = true;
      s.trigger_cooldown = 15;
      break;
    case d::kLeftInlaneGuardTrigger: s.trigger_cooldown = 15; break;
    case d::kLeftOutlaneTrigger: {
      // The outlane splits at x 140, not 145, so a ball at x 142 uses the right kickback here but
      // the left one in the inlane case. A kickback fires once: it is disarmed, flagged as fired,
      // and the ball is thrown up with vy -450.
      const int out_side = s.cur_x > 140 ? 1 : 0;
      if (kickback_armed_[size_t(out_side)]) {
        kickback_armed_[size_t(out_side)] = false;
        kickback_fired_[size_t(out_side)] = true;
        move_to(out_side ? 245 : 36, s.cur_y, out_side ? 0 : 2, -450);
      }
      s.trigger_cooldown = 15;
      break;
    }
    case d::kOneWayGateTrigger:
      // Only a ball moving right (vx 0 or more) is turned: vx 100 becomes -150, and x moves 3 to
      // the left.
      if (s.cur_vx >= 0) move_to(s.cur_x - 3, s.cur_y, -s.cur_vx - 50, s.cur_vy);
      s.trigger_cooldown = 1;
      break;
    default:
      // Any other colour at or above the ramp entrance still returns true. Only the target range
      // gets a cooldown.
      if (colour >= d::kTarget0Trigger && colour <= d::kTarget3Trigger) s.trigger_cooldown = 15;
      break;
  }
  return true;
}

}  // namespace table3::test
