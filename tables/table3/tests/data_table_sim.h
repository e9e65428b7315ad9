// Balls over table3's real picture on the shared physics harness, moved as table3's handlers
// would where a switch moves a ball: ramp levels, the holes and their ejects, the one-way gate
// and the outlane kickbacks. The flippers move and kick through the table's own flipper step and
// bounce, the upper-right one with the right one.
#pragma once

#include <array>

#include "engine/testing/picture_sim.h"

namespace table3::test {

using namespace engine::test::sim_names;

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(bool tilted = false);

  void arm_kickbacks(bool armed) { kickback_armed_ = {armed, armed}; }
  bool kickback_fired(int side) const { return kickback_fired_[size_t(side)]; }
  Point last_ramp_exit() const { return last_ramp_exit_; }

 private:
  static engine::test::SimTable sim_table();
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  void kicker_hit();

  bool ramp_from_left_ = false;
  std::array<bool, 2> kickback_armed_{true, true};
  std::array<bool, 2> kickback_fired_{};
  Point last_ramp_exit_{-1, -1};
};

}  // namespace table3::test
