// table5's playfield under the engine's physics: plunges and the multiball launch through the
// one-way gate, balls dropped all over the table, the saucer's releases, the outlane gate open
// and closed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/drop_checks.h"
#include "table5_data.h"
#include "tables/table5/tests/data_table_sim.h"

namespace table5::test {
namespace {

namespace d = table5_data;

constexpr Point kStart{297, 346}, kServe{298, 351};
constexpr int kMinute = 3600;  // frames

const engine::test::DropArea kDropArea{table5_data::picture, {207, 239}, {1, 10}, {305, 385}};

TEST(Table5Plunger, PlungesPassTheGateIntoPlayWithTheOutlaneGateOpenOrClosed) {
  for (const Gate gate : {Gate::kClosed, Gate::kOpen})
    for (const Point rest : {kStart, kServe})
      for (const int pull : {350, 500, 708}) {
        TableSim sim(gate);
        engine::test::plunge_from(sim, rest, pull);
        const Outcome end = sim.run(kMinute);
        EXPECT_TRUE(sim.dispatched(d::kOneWayGateTrigger))
            << "pull " << pull << " from y " << rest.y;
        EXPECT_TRUE(in_play(end)) << "pull " << pull << " from y " << rest.y << ": "
                                  << outcome_name(end);
      }
}

TEST(Table5Plunger, TheMultiballLaunchPassesTheGate) {
  TableSim sim;
  sim.place(296, 351, 0, -600);
  const Outcome end = sim.run(kMinute);
  EXPECT_TRUE(sim.dispatched(d::kOneWayGateTrigger));
  EXPECT_TRUE(in_play(end)) << outcome_name(end);
}

// Every place where a ball fits, 10 pixels apart: it comes down to the flippers or drains; in
// the plunger lane it waits for the plunger.
TEST(Table5Drop, BallsDroppedAnywhereComeDownWithoutSticking) {
  const std::vector<Point> places = kDropArea.grid(10);
  // the right channel's top opens into the arch over the plunger lane
  engine::test::expect_drops_in_play<TableSim>(
      places, [](Point p) { return p.x >= 296 || (p.x >= 276 && p.y < 120); });
  EXPECT_GT(places.size(), 400u);
}

// Tilted, the kickers give no kick, the saucer holds nothing and the flippers are dead: no place
// between a bumper, a wall or a flipper may hold the ball, or it would never drain. Half the
// usual spacing, to find the pockets.
TEST(Table5Drop, TiltedBallsDroppedAnywhereComeDownWithoutSticking) {
  // over the arch too: tilted, the one-way gate turns nothing back
  const auto lane = [](Point p) {
    return p.x >= 296 || (p.x >= 276 && p.y < 120) || (p.x >= 262 && p.y < 62);
  };
  engine::test::expect_drained(
      engine::test::drop_tilted(
          kDropArea.grid(5), [] { return TableSim(Gate::kClosed, true); }, lane),
      2000);
}

// The saucer's release and the multiball's ball put at the saucer go back into play.
TEST(Table5Saucer, ReleasesReturnToPlay) {
  const struct { int x, y, vx, vy; } releases[] = {{49, 222, -80, 90}, {47, 222, 50, 60}};
  for (const auto& r : releases) {
    TableSim sim;
    sim.place(r.x, r.y, r.vx, r.vy);
    sim.set_trigger_cooldown(15);
    EXPECT_EQ(sim.run(kMinute), Outcome::kFlippers) << "from (" << r.x << ", " << r.y << ")";
  }
}

// A ball coming down the right outlane: the closed gate lets it drain over the outlane switch,
// the open one turns it into the plunger lane, where it rests on the plunger.
TEST(Table5OutlaneGate, OpenItFeedsThePlungerLaneClosedTheOutlaneDrains) {
  for (const int x : {281, 284, 287}) {
    TableSim closed(Gate::kClosed);
    closed.place(x, 283, 0, 60);
    EXPECT_EQ(closed.run(kMinute), Outcome::kDrained) << "x " << x;
    EXPECT_TRUE(closed.dispatched(d::kOutlanesTrigger)) << "x " << x;

    TableSim open(Gate::kOpen);
    open.place(x, 283, 0, 60);
    EXPECT_EQ(open.run(kMinute), Outcome::kPlunger) << "x " << x;
    EXPECT_GE(open.balls().ball_x[0], 290);
    EXPECT_GE(open.balls().ball_y[0], 340);
  }
}

}  // namespace
}  // namespace table5::test
