/*
 * Tests collide_balls on pairs of balls placed by PhysicsFixture. Each case places two slots,
 * calls collide_balls once, then checks the slots' positions and velocities, the substep fields or
 * the hook calls. expect_ball compares all four values of one slot and tags any failure with the
 * slot number. The cases cover a vertical head-on pair on two tables, a pair too far apart to
 * touch, a pair on one row, a table's own bounce routine and two balls on one spot.
 */
#include <gtest/gtest.h>

#include "engine/physics/bounce.h"
#include "engine/physics/tests/physics_fixture.h"

namespace engine {
namespace {

// Expected state of one slot after the collision, in the order x, y, vx, vy that expect_ball
// compares.
struct BallAfter {
  int x, y, vx, vy;
};

void expect_ball(const PhysicsFixture& f, int slot, BallAfter want) {
  const BallState& b = f.state.balls;
  EXPECT_EQ(b.ball_x[slot], want.x) << "slot " << slot;
  EXPECT_EQ(b.ball_y[slot], want.y) << "slot " << slot;
  EXPECT_EQ(b.ball_vx[slot], want.vx) << "slot " << slot;
  EXPECT_EQ(b.ball_vy[slot], want.vy) << "slot " << slot;
}

// Ball 0 falls at vy 300 onto ball 1, which rises at vy -100 thirteen rows below. Afterwards the
// upper ball sits one row higher, the lower ball sits one row lower, and their horizontal
// velocities are opposite.
TEST(CollideBalls, StackedBallsExchangeTheirReflections) {
  struct Case {
    int table;
    BallAfter upper, lower;
  };
  const Case cases[] = {
      {1, {100, 199, 17, 72}, {100, 214, -17, 128}},
      {4, {100, 199, 13, 123}, {100, 214, -13, 77}},  // table4 forces 45, not 35
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    PhysicsFixture f(c.table);
    f.place_ball(0, 100, 200, 0, 300);
    f.place_ball(1, 100, 213, 0, -100);
    // The snapshot shows that collide_balls leaves the shared params as they were.
    const PhysicsParams before = f.state.params;
    collide_balls(f.state, f.table, 0, 1);
    expect_ball(f, 0, c.upper);
    expect_ball(f, 1, c.lower);
    EXPECT_EQ(f.state.params, before);
  }
}

// The balls are 13 columns apart on one row, so no hit is recorded and both slots keep their
// values.
TEST(CollideBalls, BallsSharingNoProbePixelAreLeftAlone) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 30, 40);
  f.place_ball(1, 113, 200, -30, 50);
  collide_balls(f.state, f.table, 0, 1);
  EXPECT_EQ(f.state.substep.hit_count, 0);
  expect_ball(f, 0, {100, 200, 30, 40});
  expect_ball(f, 1, {113, 200, -30, 50});
}

TEST(CollideBalls, OnEqualRowsTheSecondSlotIsTheUpperBall) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 200, 0);
  f.place_ball(1, 114, 200, -200, 0);
  collide_balls(f.state, f.table, 0, 1);
  // Slot 1 bounced first off its left side (normal 24), slot 0 second along 24 + 23.
  EXPECT_EQ(f.state.substep.bounce_normal, 47);
  EXPECT_EQ(f.state.balls.ball_x[1], 115);
  EXPECT_EQ(f.state.balls.ball_x[0], 99);
  // Sums of zero mean the two balls leave with opposite velocities.
  EXPECT_EQ(f.state.balls.ball_vx[0] + f.state.balls.ball_vx[1], 0);
  EXPECT_EQ(f.state.balls.ball_vy[0] + f.state.balls.ball_vy[1], 0);
}

TEST(CollideBalls, TableOwnBounceServesBothBalls) {
  PhysicsFixture f;
  int calls = 0;
  // The wrapper forwards to the engine's bounce_ball and counts calls. Two calls show that
  // collide_balls goes through table.bounce_ball once for each ball, and the result matches the
  // table 1 case above.
  f.table.bounce_ball = [&calls](PhysicsState& state, const PhysicsTable& table, int slot,
                                 Restitution restitution) {
    ++calls;
    bounce_ball(state, table, slot, restitution);
  };
  f.place_ball(0, 100, 200, 0, 300);
  f.place_ball(1, 100, 213, 0, -100);
  collide_balls(f.state, f.table, 0, 1);
  EXPECT_EQ(calls, 2);
  expect_ball(f, 0, {100, 199, 17, 72});
}

// With identical positions, the call must still finish, and the test requires the two balls to be
// pushed one column apart in opposite directions.
TEST(CollideBalls, BallsOnTheSameSpotDoNotOverrunTheHitList) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 10, 10);
  f.place_ball(1, 100, 200, -10, -10);
  collide_balls(f.state, f.table, 0, 1);
  EXPECT_EQ(f.state.balls.ball_x[1], 99);  // the upper ball, pushed off its right side
  EXPECT_EQ(f.state.balls.ball_x[0], 101);
}

}  // namespace
}  // namespace engine
