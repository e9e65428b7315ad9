// Balls over table2's real picture on the shared physics harness, moved as table2's handlers
// would where a switch moves a ball: the ramps, the rocket kicker, the holes that throw the
// ball back, the asteroids and the shooter-lane gate. The flippers move through the table's own
// flipper step (the upper one with the right one) and kick with its factors.
#pragma once

#include <array>

#include "engine/testing/picture_sim.h"

namespace table2::test {

using namespace engine::test::sim_names;

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(bool tilted = false);

  // Which handlers run: the station moves the ball only once it is open; the asteroids pay
  // their mode's prize from another place.
  bool station_open = false;
  bool asteroid_mode = false;

  // What the main loop does once the ball has left the lane: the gate becomes a wall.
  void close_gate();
  // Frames as the main loop runs them, closing the gate once the ball reaches x <= 290.
  Outcome run_closing_gate(int max_frames);

  // Frame of the last plunge's first rocket-kicker launch, -1 for none.
  int rocket_kicker_frame() const { return rocket_kicker_frame_; }

 private:
  static engine::test::SimTable sim_table();
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  void kicker_hit();

  std::array<bool, 2> lane_exit_armed_{};  // left, right
  int ramp_timer_until_ = -1;
  int rocket_kicker_frame_ = -1;
  bool gate_closed_ = false;
};

}  // namespace table2::test
