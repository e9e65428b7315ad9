// Shots from a flipper: balls fed to it from many places and speeds, flipped at many moments
// after they reach it; per trigger colour and per named place, the share of the shots that
// reached it. A table's playability bars are written with it ("the ramp from the left flipper
// >= 5%").
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/picture_sim.h"

namespace engine::test {

// A flipper higher up the table moves with the key of one of the lower pair: its shots are
// made with that `side`, fed onto it from above, `at_flipper` round it and `back_row` below
// where its shots come down, on a sim that moves and kicks it with the table's own flipper step
// and bounce (`SimTable`).
struct ShotSetup {
  int side = 0;  // kLeftFlipper or kRightFlipper: the key pressed
  // The first place a ball is fed from; the next ones lie `step` pixels further towards the
  // other flipper.
  int feed_x = 70, feed_y = 300;
  int places = 30, step = 2;
  std::vector<int> feed_speeds = {0};    // downward speeds of the fed ball
  std::vector<int> feed_sideways = {0};  // its speeds towards the other flipper
  int delays = 24;                       // flipped 0 .. delays - 1 frames after reaching it
  int press_frames = 12;
  Place at_flipper{"at the flipper", 66, 340, 215, kOpen};
  int max_frames = 300;
  // A shot ends once the ball is back below this row after the flip (or drained).
  int back_row = 330;
};

struct ShotReport {
  int shots = 0;
  std::array<int, 256> colours{};  // shots that dispatched the colour
  std::map<std::string, int> places;
  double share(uint8_t colour) const { return shots ? double(colours[colour]) / shots : 0; }
  double share(const std::string& place) const;
};

using MakeSim = std::function<std::unique_ptr<PictureSim>()>;

ShotReport shoot(const MakeSim& make_sim, const ShotSetup& setup);

// The same shots from each flipper, fed from `left_feed_x` and `right_feed_x` (at [kLeftFlipper]
// and [kRightFlipper]).
std::array<ShotReport, 2> shoot_from_both(const MakeSim& make_sim, int left_feed_x,
                                          int right_feed_x);

}  // namespace engine::test
