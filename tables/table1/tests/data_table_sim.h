// Balls over table1's real picture on the shared physics harness, moved as table1's handlers
// would where a switch moves a ball: ramp entry and exits, holes and their ejects, the one-way
// gate, kickbacks and kickers.
#pragma once

#include <array>

#include "engine/testing/picture_sim.h"

namespace table1::test {

using engine::test::Outcome;
using engine::test::outcome_name;
using engine::test::Point;

class TableSim : public engine::test::PictureSim {
 public:
  // Tilted: no handler runs, the kickers only bounce and the flippers are dead, as the rules
  // leave a tilted ball: it runs until it drains.
  explicit TableSim(bool tilted = false);

  void arm_kickbacks() { kickback_armed_ = {true, true}; }
  // Colour 254 is the one-way gate right of column 145 and the jackpot hole left of it.
  bool jackpot_hole_hit() const { return marked("jackpot hole"); }
  Point last_ramp_exit() const { return last_ramp_exit_; }

 private:
  static engine::test::SimTable sim_table(bool tilted);
  bool dispatch(uint8_t colour);
  void kicker_hit();

  std::array<bool, 2> kickback_armed_{};
  Point last_ramp_exit_{-1, -1};
  bool tilted_;
};

}  // namespace table1::test
