/*
 * Implements TableSim by giving the shared picture harness table2's picture, physics rows and
 * flipper step, and by answering, in dispatch, each switch colour the ball touches with the ball
 * move and cooldown the rules would make. State kept between frames, the armed lane exits, the
 * rocket-ramp deadline, the first kicker launch and whether the gate is closed, lives in the
 * object, so each run needs a fresh TableSim.
 */
#include "tables/table2/tests/data_table_sim.h"

#include "engine/physics/physics_state.h"
#include "table2_data.h"
#include "tables/table2/flippers.h"
#include "tables/table2/rows.h"

namespace table2::test {
namespace {

constexpr uint8_t kGateOpen = 173, kGateClosed = 0xEC;
constexpr int kGateLineX = 290;
// Frames after a ramp-level rocket-ramp hit during which the rocket kicker sends the ball back
// down instead of up.
constexpr int kRampTimer = 500;

// The rule state the flipper step reads: the upper flipper's shapes.
const Table2Rules& flipper_rules() {
  // Built once on first call; only the upper flipper shapes are set, the other rule fields keep
  // their defaults.
  static const Table2Rules rules = [] {
    Table2Rules r;
    r.upper_flipper_shapes = table2_data::upper_flipper_shapes;
    return r;
  }();
  return rules;
}

}  // namespace

TableSim::TableSim(bool tilted) : TiltableSim(sim_table(), tilted) {}

engine::test::SimTable TableSim::sim_table() {
  engine::test::SimTable t{.picture = table2_data::picture,
                           .physics = table2::rows().physics,
                           .first_trigger = {0xC6, 0xC3}};
  t.move_flippers = [](engine::PhysicsState& g, const engine::PhysicsTable& table) {
    move_flippers(g, table, flipper_rules());
  };
  t.flipper_kick_factors = kick_factors;
  return t;
}

void TableSim::kicker_hit() {
  g().bumper_kick = uint8_t(g().params.kicker_kick);
  g().trigger_cooldown = 4;
}

void TableSim::close_gate() {
  gate_closed_ = true;
  uint8_t* picture = g().picture;
  // Reads the untouched data picture, so gate pixels are found however the working picture has
  // changed, and a second call does nothing new.
  for (int i = 0; i < 320 * 400; ++i)
    if (table2_data::picture[size_t(i)] == kGateOpen) picture[i] = kGateClosed;
}

Outcome TableSim::run_closing_gate(int max_frames) {
  // After the gate closes, run() is still given the full max_frames, so a call can last nearly
  // twice max_frames.
  for (int f = 0; f < max_frames && !gate_closed_; ++f) {
    frame();
    if (!balls().ball_active[0]) return Outcome::kDrained;
    if (balls().ball_x[0] <= kGateLineX) close_gate();
  }
  return run(max_frames);
}

bool TableSim::dispatch(uint8_t c) {
  namespace k = table2_data;
  engine::GameState& s = g();
  // Colours under 0xCB and the wall band 0xD0 to 0xEF, the band the drop tests treat as walls, are
  // left to the harness.
  if (c < 0xCB || (c >= 0xD0 && c <= 0xEF)) return false;
  const bool on_ramp = s.current_ball_level == 1;
  // On the ramp level only the ramp exits, the devil-moon hole and the rocket ramp respond.
  if (on_ramp && c != k::kRampExitsTrigger && c != k::kDevilMoonHoleTrigger &&
      c != k::kRocketRampTrigger)
    return false;
  // Frame -1 marks no timer, since frames_run() never falls below it.
  const bool ramp_timer = ramp_timer_until_ > frames_run();
  switch (c) {
    case k::kLeftLaneEntryTrigger:
    case k::kRightLaneEntryTrigger: lane_exit_armed_[c == k::kRightLaneEntryTrigger] = true; break;
    case k::kLeftLaneExitTrigger:
    case k::kRightLaneExitTrigger:
      // Only an exit armed by the entry on its side throws the ball to (201, 20), and it disarms
      // itself, so an exit crossed without an entry does nothing.
      if (lane_exit_armed_[c == k::kRightLaneExitTrigger]) {
        lane_exit_armed_[c == k::kRightLaneExitTrigger] = false;
        move_to(201, 20, 40, 0);
        s.trigger_cooldown = 20;
      }
      break;
    case k::kRampEntriesTrigger:
      s.current_ball_level = 1;
      s.trigger_cooldown = 1;
      break;
    case k::kRampExitsTrigger:
      if (on_ramp) {
        s.current_ball_level = 0;
        // Exits inside x 70 to 260 and y up to 200 keep the ball's speed; any other exit stops it
        // dead where it stands.
        if (s.cur_x >= 70 && s.cur_x <= 260 && s.cur_y <= 200) break;
        move_to(s.cur_x, s.cur_y, 0, 0);
      }
      s.trigger_cooldown = 1;
      break;
    case k::kJackpotRampTrigger:
      move_to(26, 140, 20, 30);
      s.trigger_cooldown = 20;
      break;
    case k::kDevilMoonHoleTrigger:
      mark("devil moon hole");
      s.trigger_cooldown = 5;
      break;
    case k::kRocketRampTrigger:
      // On the table level the switch only sets a cooldown; on the ramp it starts the timer unless
      // one is still running.
      if (!on_ramp) {
        s.trigger_cooldown = 4;
      } else if (!ramp_timer) {
        ramp_timer_until_ = frames_run() + kRampTimer;
        s.trigger_cooldown = 10;
      }
      break;
    case k::kAsteroidsTrigger:
      if (asteroid_mode) move_to(65, 126, 200, -180);
      else move_to(65, 122, 210, -196);
      s.trigger_cooldown = 5;
      break;
    case k::kSatelliteHoleTrigger:
      move_to(201, 20, 40, 0);
      s.trigger_cooldown = 20;
      break;
    case k::kRocketKickerTrigger:
      // While the timer runs, the kicker ends it and turns the ball aside at (14, 221) with a
      // 25-frame cooldown, long enough to clear the satellite hole.
      if (ramp_timer) {
        ramp_timer_until_ = -1;
        mark("back down the rocket ramp");
        move_to(14, 221, 50, 60);
        s.trigger_cooldown = 25;
        break;
      }
      // Only the first launch is kept, which is what the skill-shot test reads.
      if (rocket_kicker_frame_ < 0) rocket_kicker_frame_ = frames_run();
      s.current_ball_level = 1;
      move_to(s.cur_x, s.cur_y, s.cur_vx, -280);
      s.trigger_cooldown = 45;
      break;
    case k::kSpaceStationTrigger:
      if (station_open) {
        move_to(201, 20, 40, 0);
        s.trigger_cooldown = 15;
      }
      // A closed station still returns true, so its colour is handled and the ball rolls on.
      break;
    default: break;
  }
  return true;
}

}  // namespace table2::test
