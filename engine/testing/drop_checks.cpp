/*
 * Provides gtest checks for drop tests: that a put ball comes back into play, reporting its
 * outcome and where the sim ended, and that a ball fits at each place, naming each place that
 * fails.
 */
#include "engine/testing/drop_checks.h"

namespace engine::test {

void expect_back_in_play(PictureSim& sim, const PutBall& put) {
  const Outcome end = run_put(sim, put);
  EXPECT_TRUE(in_play(end)) << put.name << ": " << outcome_name(end) << " at " << where(sim);
}

void expect_balls_fit(std::span<const uint8_t> picture, const std::function<bool(uint8_t)>& wall,
                      std::span<const Point> places) {
  for (const Point p : places)
    EXPECT_TRUE(ball_fits(picture, wall, p)) << "ball at " << to_string(p);
}

}  // namespace engine::test
