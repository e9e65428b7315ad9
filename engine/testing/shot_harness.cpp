/*
 * Runs a grid of flipper shots and tallies what they reach. For each sideways speed, downward
 * speed, feed place and flip delay, `shoot` builds a fresh sim from `make_sim` and places the ball
 * at the feed point. It holds the setup's flipper key for `press_frames` frames, starting `delay`
 * frames after the ball first enters `at_flipper`. It then adds the colours the sim dispatched and
 * the places it marked into one `ShotReport`, whose `share` divides those counts by `shots`.
 */
#include "engine/testing/shot_harness.h"

#include "engine/physics/physics_state.h"

namespace engine::test {

double ShotReport::share(const std::string& place) const {
  const auto it = places.find(place);
  // With no shots yet, or a place never marked, the share is 0 rather than a division.
  return shots && it != places.end() ? double(it->second) / shots : 0;
}

ShotReport shoot(const MakeSim& make_sim, const ShotSetup& setup) {
  const bool right = setup.side == kRightFlipper;
  // Feed places and sideways speeds step towards the other flipper, which is towards smaller x for
  // the right flipper.
  const int towards_other = right ? -1 : 1;
  ShotReport report;
  const auto shot = [&](int x, int vx, int vy, int delay) {
    const std::unique_ptr<PictureSim> sim = make_sim();
    sim->place(x, setup.feed_y, vx, vy);
    int reached = -1;
    // Only ball slot 0 is followed, and a drained ball ends the shot early.
    for (int f = 0; f < setup.max_frames && sim->balls().ball_active[0]; ++f) {
      const int bx = sim->balls().ball_x[0], by = sim->balls().ball_y[0];
      if (reached < 0 && setup.at_flipper.contains(bx, by)) reached = f;
      const bool press =
          reached >= 0 && f >= reached + delay && f < reached + delay + setup.press_frames;
      sim->set_flippers(press && !right, press && right);
      sim->frame();
      // The shot ends once the ball is below `back_row` more than 8 frames after release; e.g.
      // reached 40, delay 3, press 12 ends it from frame 64 on.
      if (reached >= 0 && f > reached + delay + setup.press_frames + 8 &&
          sim->balls().ball_y[0] > setup.back_row)
        break;
    }
    ++report.shots;
    for (int c = 0; c < 256; ++c) report.colours[size_t(c)] += sim->dispatched(uint8_t(c));
    for (const std::string& place : sim->marks()) ++report.places[place];
  };
  // Shots number sideways × speeds × places × delays, so the defaults give 1 × 1 × 30 × 24 = 720.
  for (const int sideways : setup.feed_sideways)
    for (const int speed : setup.feed_speeds)
      for (int n = 0; n < setup.places; ++n)
        for (int delay = 0; delay < setup.delays; ++delay)
          shot(setup.feed_x + towards_other * n * setup.step, towards_other * sideways, speed,
               delay);
  return report;
}

std::array<ShotReport, 2> shoot_from_both(const MakeSim& make_sim, int left_feed_x,
                                          int right_feed_x) {
  std::array<ShotReport, 2> from;
  for (const int side : {kLeftFlipper, kRightFlipper}) {
    ShotSetup setup;
    setup.side = side;
    setup.feed_x = side == kLeftFlipper ? left_feed_x : right_feed_x;
    // The side also serves as the report's index in the returned pair.
    from[size_t(side)] = shoot(make_sim, setup);
  }
  return from;
}

}  // namespace engine::test
