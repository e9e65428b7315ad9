// Balls over table1's real picture on the shared physics harness, moved as table1's handlers
// would where a switch moves a ball: ramp entry and exits, holes and their ejects, the one-way
// gate, kickbacks and kickers.
#pragma once

#include <array>

#include "engine/testing/picture_sim.h"

namespace table1::test {

using namespace engine::test::sim_names;

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(bool tilted = false);

  void arm_kickbacks() { kickback_armed_ = {true, true}; }
  // Colour 254 is the one-way gate right of column 145 and the jackpot hole left of it.
  bool jackpot_hole_hit() const { return marked("jackpot hole"); }
  Point last_ramp_exit() const { return last_ramp_exit_; }

 private:
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  void kicker_hit();

  std::array<bool, 2> kickback_armed_{};
  Point last_ramp_exit_{-1, -1};
};

}  // namespace table1::test
