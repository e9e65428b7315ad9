// The checks a table's drop tests make on its real picture: balls dropped still all over the
// table, tilted ones that must all drain, and balls a rule puts somewhere that must fit there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/testing/picture_sim.h"

namespace engine::test {

// Where a table's balls are dropped: its picture, the walls a ball must fit between, and the
// corners of the grid.
struct DropArea {
  std::span<const uint8_t> picture;
  ColourRange walls;
  Point first, last;
  std::vector<Point> grid(int step) const { return drop_grid(picture, walls, first, last, step); }
};

// Balls dropped still at `places`, each run for a minute on a sim `make()` gives; `check(p, sim,
// end)` judges each.
template <class Make, class Check>
void drop_still(std::span<const Point> places, Make make, Check check) {
  for (const Point p : places) {
    auto sim = make();
    sim.place(p.x, p.y, 0, 0);
    const Outcome end = sim.run(3600);
    check(p, sim, end);
  }
}

// Balls dropped still at `places`, each on a fresh `Sim`: every one comes down to the flippers or
// drains, or, dropped where `to_plunger(p)`, may come to rest on the plunger.
template <class Sim>
void expect_drops_in_play(std::span<const Point> places,
                          const std::function<bool(Point)>& to_plunger) {
  drop_still(
      places, [] { return Sim(); },
      [&](Point p, const Sim& sim, Outcome end) {
        EXPECT_TRUE(in_play(end) || (to_plunger(p) && end == Outcome::kPlunger))
            << "dropped at " << to_string(p) << ": " << outcome_name(end) << " at " << where(sim);
      });
}

// No tilted ball stayed, and more than `more_than` were dropped.
inline void expect_drained(const TiltedDrops& drops, int more_than) {
  EXPECT_EQ(drops.faults, "");
  EXPECT_GT(drops.dropped, more_than);
}

// `put`'s ball on `sim` comes back into play.
void expect_back_in_play(PictureSim& sim, const PutBall& put);

// Every ball put at `places` fits: no wall under it.
void expect_balls_fit(std::span<const uint8_t> picture, const std::function<bool(uint8_t)>& wall,
                      std::span<const Point> places);

}  // namespace engine::test
