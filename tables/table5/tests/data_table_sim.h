// Balls over table5's real picture on the shared physics harness, moved as table5's handlers
// would where a switch moves a ball: the saucer's release, the one-way gate, the kickers. The
// outlane gate stands open or closed in the collision copy, as the rules write it.
#pragma once

#include <vector>

#include "engine/testing/picture_sim.h"

namespace table5::test {

using namespace engine::test::sim_names;

enum class Gate { kClosed, kOpen };

// The collision copy with the outlane gate written as the rules write it.
std::vector<uint8_t> picture_with_gate(Gate gate);

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(Gate gate = Gate::kClosed, bool tilted = false);

 private:
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  void kicker_hit();
};

}  // namespace table5::test
