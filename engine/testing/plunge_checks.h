// The checks a table's plunger tests make on its real picture: balls plunged from where the
// plunger holds them, each run for a minute on a fresh TableSim `Sim`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/testing/picture_sim.h"

namespace engine::test {

constexpr int kPlungeFrames = 3600;  // a minute

// Each pull sends the ball past the lane's `gate`, through somewhere `beyond` it, and back into
// play.
template <class Sim>
void expect_plunges_pass(Point serve, std::initializer_list<int> pulls, uint8_t gate,
                         const std::function<bool(Point)>& beyond) {
  for (const int pull : pulls) {
    Sim sim;
    plunge_from(sim, serve, pull);
    const Outcome end = sim.run(kPlungeFrames);
    bool passed = false;
    for (const Point p : sim.trail()) passed = passed || beyond(p);
    EXPECT_TRUE(sim.dispatched(gate)) << "pull " << pull << " never met the gate";
    EXPECT_TRUE(passed) << "pull " << pull << " never got beyond the gate";
    EXPECT_TRUE(in_play(end)) << "pull " << pull << ": " << outcome_name(end) << " at "
                              << where(sim);
  }
}

// A pull too soft for the `gate`: the ball falls back and waits on the plunger again.
template <class Sim>
void expect_falls_back(Point serve, int pull, uint8_t gate) {
  Sim sim;
  plunge_from(sim, serve, pull);
  EXPECT_EQ(sim.run(kPlungeFrames), Outcome::kPlunger);
  EXPECT_FALSE(sim.dispatched(gate));
}

}  // namespace engine::test
