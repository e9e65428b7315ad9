// Balls over table6's real picture on the shared physics harness, moved as table6's handlers
// would where a switch moves a ball: the scoop's hold and eject, the one-way gate, the kickers.
#pragma once

#include "engine/testing/picture_sim.h"

namespace table6::test {

using namespace engine::test::sim_names;

inline constexpr Point kServe{297, 346};
inline constexpr Point kScoopPixel{264, 138};
inline constexpr Point kScoopEject{260, 136};
inline constexpr int kScoopEjectVx = 15, kScoopEjectVy = 80;

// Whether the ball's 15 x 14 rectangle at (x, y) covers the pixel p.
constexpr bool covers(int x, int y, Point p) {
  return p.x >= x && p.x < x + 15 && p.y >= y && p.y < y + 14;
}

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(bool tilted = false);

  // Frames the scoop still holds the ball for (0: free).
  int scoop_hold() const { return scoop_hold_; }

 private:
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  void kicker_hit();

  int scoop_hold_ = 0;
};

}  // namespace table6::test
