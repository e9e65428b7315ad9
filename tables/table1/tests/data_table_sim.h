// Runs balls over table1's real picture with the engine's physics substep, frame by frame as the
// main loop does (gravity, trigger scan, three substeps), and moves them as table1's handlers
// would where a switch moves a ball: ramp entry and exits, holes and their ejects, the one-way
// gate, kickbacks and kickers. Scores, lamps and modes are no business of these runs.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/physics_table.h"
#include "engine/state.h"

namespace table1_test {

struct Point {
  int x = 0;
  int y = 0;
};

// How a run of one ball ended.
enum class Outcome {
  kFlippers,  // came down to the flippers
  kDrained,   // left the table at the bottom
  kPlunger,   // came to rest in the plunger lane, where the plunger fires it again
  kStuck,     // did not move for a second outside a hole
  kTimeout,
};

const char* outcome_name(Outcome outcome);

class TableSim {
 public:
  TableSim();

  void place(int x, int y, int vx, int vy, int level = 0);
  // What a plunger pulled this far does to a ball resting in the lane.
  void plunge(int pull);
  void set_flippers(bool left, bool right);
  void arm_kickbacks() { kickback_armed_ = {true, true}; }
  void set_trigger_cooldown(uint8_t frames) { g_.trigger_cooldown = frames; }

  // One main-loop frame for ball slot 0.
  void frame();
  // Frames until the ball reaches the flippers, drains, rests in the plunger lane or sticks.
  Outcome run(int max_frames);

  const engine::BallState& balls() const { return g_.balls; }
  const std::vector<Point>& trail() const { return trail_; }
  // Trigger colours dispatched so far, and where the ball was when they were.
  bool dispatched(uint8_t colour) const { return dispatched_[colour]; }
  // Colour 254 is the one-way gate right of column 145 and the jackpot hole left of it.
  bool jackpot_hole_hit() const { return jackpot_hole_hit_; }
  Point last_ramp_exit() const { return last_ramp_exit_; }
  int frames_run() const { return frames_; }

 private:
  void set_motion(int x, int y, int vx, int vy);
  void scan_triggers();
  void dispatch(uint8_t colour);
  void kicker_hit(uint32_t picture_offset);

  std::vector<uint8_t> picture_;
  engine::GameState g_;
  engine::PhysicsTable table_;
  std::array<bool, 2> kickback_armed_{};
  std::array<bool, 256> dispatched_{};
  bool jackpot_hole_hit_ = false;
  Point last_ramp_exit_{-1, -1};
  std::vector<Point> trail_;
  int frames_ = 0;
};

}  // namespace table1_test
