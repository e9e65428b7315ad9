// Balls over table4's real picture on the shared physics harness, moved as table4's handlers
// would where a switch moves a ball: the scoop's eject, the kickbacks and the two one-way gates.
#pragma once

#include <array>

#include "engine/testing/picture_sim.h"

namespace table4::test {

using namespace engine::test::sim_names;

inline constexpr Point kServe{297, 350};
inline constexpr Point kCaptive{237, 175};
inline constexpr Point kCaptiveRest{237, 179};  // where it settles on its lips
inline constexpr Point kScoopEject{227, 135};
inline constexpr Point kKickback[2] = {{4, 357}, {282, 357}};

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(bool tilted = false);

  void arm_kickbacks() { kickback_armed_ = {true, true}; }
  // The picture under the spinner as the program leaves it after drawing image `frame`.
  void show_spinner(const uint8_t* frame);

 private:
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  // Pop bumpers and slingshots kick with P2; the runs have no kicker cooldown to count down.
  void kicker_hit() { g().bumper_kick = uint8_t(g().params.kicker_kick); }
  bool touches_captive_ball();

  std::array<bool, 2> kickback_armed_{};
};

}  // namespace table4::test
