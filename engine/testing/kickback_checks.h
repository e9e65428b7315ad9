// The check a table's kickback tests make on its real picture, on a fresh TableSim `Sim`.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/testing/picture_sim.h"

namespace engine::test {

// With the kickbacks armed, a ball falling down either outlane (left, right: at x `outlane_x`)
// meets its switch `trigger`, is sent up out of the outlane and comes back to the flippers.
template <class Sim>
void expect_kickbacks_save(std::array<int, 2> outlane_x, std::array<uint8_t, 2> trigger) {
  for (const int side : {0, 1}) {
    Sim sim;
    sim.arm_kickbacks();
    sim.place(outlane_x[size_t(side)], 300, 0, 100);
    const Outcome end = sim.run(3600);  // a minute
    EXPECT_TRUE(sim.dispatched(trigger[size_t(side)])) << "side " << side;
    EXPECT_EQ(end, Outcome::kFlippers) << "side " << side;
  }
}

}  // namespace engine::test
