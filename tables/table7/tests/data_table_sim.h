// Balls over table7's real picture on the shared physics harness, moved as table7's handlers
// would where a switch moves a ball: the ramps' entries and exits and the kicker hook. The
// shooter-lane gate is closed and opened in the collision copy as the rules do it.
#pragma once

#include <cstdint>

#include "engine/testing/picture_sim.h"
#include "table7_data.h"

namespace table7::test {

using namespace engine::test::sim_names;

inline constexpr Point kServe{297, 346};
// The main loop closes the gate once ball 0's x is at most this.
inline constexpr int kGateCloseX = 230;
// The split switch's halves, by the ball's x.
inline constexpr int kSplitHalfX = 140;
// Marked when a ball on the table level meets a ramp's own switch, whose handler does not look at
// the level: the picture must keep them out of its reach.
inline constexpr const char* kRampSwitchOnTable = "a ramp's switch under a table-level ball";

// Whether any gate pixel lies under the ball's 15 x 14 rectangle at (x, y).
bool over_gate(int x, int y);

class TableSim : public engine::test::TiltableSim<TableSim> {
 public:
  explicit TableSim(bool tilted = false);

  // The gate as the rules write it: every pair of its list changed by +40 (closed) or -40.
  void set_gate(bool closed);
  bool gate_closed() const { return gate_closed_; }
  // Frames as the main loop runs them, closing the gate once the ball's x is at most 230;
  // where the ball was when it closed, (-1, -1) if it never did.
  Outcome run_closing_gate(int max_frames);
  Point closed_at() const { return closed_at_; }

 private:
  friend engine::test::TiltableSim<TableSim>;
  bool dispatch(uint8_t colour);
  void kicker_hit();

  bool gate_closed_ = false;
  Point closed_at_{-1, -1};
};

}  // namespace table7::test
