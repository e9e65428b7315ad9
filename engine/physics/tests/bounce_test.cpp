/*
 * Checks the bounce through PhysicsFixture with hand-set hit lists. It covers how the normal is
 * picked from the hits, the damped reflection and its push-out, the bumper and flipper kicks, the
 * nudge impulse, and the 16-bit limits. The expected numbers follow from P0 = P1 = 15, P3..P6 = 4,
 * 6, 2, 5 and P7 = P8 = 4.
 */
#include "engine/physics/bounce.h"

#include <gtest/gtest.h>

#include "engine/physics/tests/physics_fixture.h"

namespace engine {
namespace {

struct NormalCase {
  std::vector<int> hits;
  int normal;
  int opposite;
};

TEST(BounceNormal, ComesFromTheSpanOfTheHits) {
  // The normal is the middle of the span from the lowest to the highest hit, taken the short way
  // round the 48 probes and rounded down: {26, 1} runs 26..49, giving 37. In each case the
  // opposite is the normal + 23, wrapped, so 37 gives 12.
  const NormalCase cases[] = {
      {{12, 11, 10}, 11, 34}, {{30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20}, 25, 48},
      {{40, 3}, 45, 20},      {{25, 1}, 13, 36},  // a span of 24 is still the short way round
      {{26, 1}, 37, 12},      {{48, 47, 2, 1}, 48, 23},  // wraps through 48/1
      {{36}, 36, 11},
  };
  for (const NormalCase& c : cases) {
    PhysicsFixture f;
    f.set_hits(c.hits);
    // choose_bounce_normal returns the entry index, one less than the probe number.
    EXPECT_EQ(choose_bounce_normal(f.state.substep), c.normal - 1);
    EXPECT_EQ(f.state.substep.bounce_normal, c.normal);
    EXPECT_EQ(f.state.substep.bounce_normal_opposite, c.opposite);
  }
}

TEST(BounceBall, FloorReflectionIsDamped) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 0, 300);
  f.set_hits(kFloorHits);
  f.bounce(0);
  EXPECT_EQ(f.state.substep.bounce_normal, 36);
  // Floor normal 36 gives a raw change of (280, -6000), as the zero-parameter test shows; divided
  // by 15 this is 18 and -400, so vy 300 becomes -100.
  EXPECT_EQ(f.state.substep.reflect_dx, 18);
  EXPECT_EQ(f.state.substep.reflect_dy, -400);
  EXPECT_EQ(f.state.balls.ball_vx[0], 18);
  EXPECT_EQ(f.state.balls.ball_vy[0], -100);
  EXPECT_EQ(f.state.balls.ball_x[0], 100);
  // Entry 35 lies in the push-out band 32-39, which moves the ball one pixel up.
  EXPECT_EQ(f.state.balls.ball_y[0], 199);
}

TEST(BounceBall, RampLevelAddsP8AndP7ToTheDivisors) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 0, 300, 1);
  f.set_hits(kFloorHits);
  f.bounce(0);
  EXPECT_EQ(f.state.balls.ball_vx[0], 14);   // 280 / 19
  EXPECT_EQ(f.state.balls.ball_vy[0], -15);  // 300 - 6000 / 19
}

TEST(BounceBall, BumperKickReplacesTheReflection) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 0, 300);
  f.set_hits(kFloorHits);
  f.state.bumper_kick = 8;
  f.state.substep.reflect_dx = 111;
  f.state.nudge_cooldown = 9;
  f.state.key_nudge_left = 1;
  f.bounce(0);
  // The kick replaces the reflection (18, -100) and ignores the held nudge key.
  EXPECT_EQ(f.state.balls.ball_vx[0], 16);
  EXPECT_EQ(f.state.balls.ball_vy[0], -20);
  EXPECT_EQ(f.state.balls.ball_y[0], 199);
  EXPECT_EQ(f.state.substep.reflect_dx, 111);
}

TEST(BounceBall, LaterPassesOnlyPushOut) {
  PhysicsFixture f;
  f.place_ball(0, 100, 200, 50, 300);
  f.set_hits({22, 21, 20});  // left side, entry 20
  f.state.substep.first_round = 1;
  f.state.bumper_kick = 8;
  f.bounce(0);
  // Hits 22..20 give normal 21, entry 20, whose band 20-27 pushes the ball one pixel right;
  // first_round 1 keeps both velocities even with a kick set.
  EXPECT_EQ(f.state.balls.ball_x[0], 101);
  EXPECT_EQ(f.state.balls.ball_y[0], 200);
  EXPECT_EQ(f.state.balls.ball_vx[0], 50);
  EXPECT_EQ(f.state.balls.ball_vy[0], 300);
}

struct FlipperKickCase {
  const char* what;
  uint8_t flipper_hit;
  int16_t position;
  uint8_t first_round;
  std::vector<int> hits;
  int vx, vy;  // afterwards, from (0, vy0)
  int vy0 = 300;
};

// A top hit (normal 36) replaces a fall of 40 or more with minus flipper_kick_y times P4, and sets
// vx to flipper_kick_x times P3, negated on the right: position 8 gives 4 * 4 = 16 and -46 * 6 =
// -276. A smaller fall keeps its speed and adds the lift, so 39 - 276 = -237. The face lift
// replaces falls of 30 and more, and unlike the top it still applies on a later pass.
TEST(BounceBall, RisingFlipperKicksAndLifts) {
  // Table1: P3 4, P4 6, P5 2, P6 5.
  const FlipperKickCase cases[] = {
      {"left top at 8", 1, 8, 0, {40, 39, 38, 37, 36, 35, 34, 33}, 16, -276},
      {"right top at 8", 2, 8, 0, {40, 39, 38, 37, 36, 35, 34, 33}, -16, -276},
      {"left top at 0", 1, 0, 0, {40, 39, 38, 37, 36, 35, 34, 33}, -12, -288},
      {"top, later pass", 1, 8, 1, {40, 39, 38, 37, 36, 35, 34, 33}, 0, 300},
      {"top stops a fall of 40", 1, 8, 0, {40, 39, 38, 37, 36, 35, 34, 33}, 16, -276, 40},
      {"top keeps a fall of 39", 1, 8, 0, {40, 39, 38, 37, 36, 35, 34, 33}, 16, -237, 39},
      {"face stops a fall of 30", 1, 5, 0, {12, 11, 10}, 56, -175, 30},
      {"face keeps a fall of 29", 1, 5, 0, {12, 11, 10}, 56, -146, 29},
      {"face entry 10", 1, 5, 0, {12, 11, 10}, 56, -175},
      {"face, later pass", 1, 5, 1, {12, 11, 10}, 56, -175},
      {"face entry 5", 2, 5, 0, {6}, 56, -175},
      {"face entry 4", 2, 5, 0, {5}, -70, -160},
      {"face entry 45", 1, 5, 0, {46}, -70, -160},
  };
  for (const FlipperKickCase& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsFixture f;
    f.place_ball(0, 100, 350, 0, c.vy0);
    f.set_hits(c.hits);
    f.state.substep.flipper_hit = c.flipper_hit;
    f.state.substep.first_round = c.first_round;
    f.state.flippers.flipper_position = {c.position, c.position};
    f.bounce(0);
    EXPECT_EQ(f.state.balls.ball_vx[0], c.vx);
    EXPECT_EQ(f.state.balls.ball_vy[0], c.vy);
    EXPECT_EQ(f.state.balls.ball_x[0], 100);
    // Every case expects the ball one pixel up, whatever the normal.
    EXPECT_EQ(f.state.balls.ball_y[0], 349);
  }
}

struct NudgeCase {
  const char* what;
  int table;
  int slot;
  uint8_t cooldown;
  std::vector<int> hits;
  uint8_t nudge_left, nudge_right, flipper_left, flipper_right;
  int dvx, dvy;  // the impulse: the change against the same bounce without nudge
};

// The impulse is measured against an unnudged twin fixture: +20 sideways for a left key (checked
// first) and -20 for a right key, plus -72 vertically at cooldown 9, -16 at cooldown 2 and none at
// cooldown 1. Only normals 4 to 42 take it. The table 4 and 6 cases expect no sideways part from a
// flipper key, table 4 expects nothing at all for slot 2, and table 7 expects 7 sideways.
TEST(BounceBall, NudgeImpulseFollowsTheReflection) {
  const std::vector<int> floor(kFloorHits.begin(), kFloorHits.end());
  const NudgeCase cases[] = {
      {"left nudge key", 1, 0, 9, floor, 1, 0, 0, 0, 20, -72},
      {"left flipper key", 1, 0, 9, floor, 0, 0, 1, 0, 20, -72},
      {"right nudge key", 1, 0, 9, floor, 0, 1, 0, 0, -20, -72},
      {"left keys tested first", 1, 0, 9, floor, 0, 1, 1, 0, 20, -72},
      {"no key", 1, 0, 9, floor, 0, 0, 0, 0, 0, -72},
      {"cooldown 2", 1, 0, 2, floor, 1, 0, 0, 0, 20, -16},
      {"cooldown 1", 1, 0, 1, floor, 1, 0, 0, 0, 0, 0},
      {"normal 3", 1, 0, 9, {3}, 1, 0, 0, 0, 0, 0},
      {"normal 4", 1, 0, 9, {4}, 1, 0, 0, 0, 20, -72},
      {"normal 42", 1, 0, 9, {42}, 1, 0, 0, 0, 20, -72},
      {"normal 43", 1, 0, 9, {43}, 1, 0, 0, 0, 0, 0},
      {"table4 flipper key", 4, 0, 9, floor, 0, 0, 1, 0, 0, -72},
      {"table4 captive ball", 4, 2, 9, floor, 1, 0, 0, 0, 0, 0},
      {"table6 flipper key", 6, 0, 9, floor, 0, 0, 0, 1, 0, -72},
      {"table7 nudge key", 7, 0, 9, floor, 1, 0, 0, 0, 7, -72},
  };
  for (const NudgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsFixture plain(c.table), nudged(c.table);
    for (PhysicsFixture* f : {&plain, &nudged}) {
      f->place_ball(c.slot, 100, 200, 40, 300);
      f->set_hits(c.hits);
    }
    nudged.state.nudge_cooldown = c.cooldown;
    nudged.state.key_nudge_left = c.nudge_left;
    nudged.state.key_nudge_right = c.nudge_right;
    nudged.state.key_left_flipper = c.flipper_left;
    nudged.state.key_right_flipper = c.flipper_right;
    plain.bounce(c.slot);
    nudged.bounce(c.slot);
    EXPECT_EQ(nudged.state.balls.ball_vx[c.slot] - plain.state.balls.ball_vx[c.slot], c.dvx);
    EXPECT_EQ(nudged.state.balls.ball_vy[c.slot] - plain.state.balls.ball_vy[c.slot], c.dvy);
  }
}

TEST(BounceBall, ZeroDivisorsAndHugeResultsStayIn16Bits) {
  PhysicsFixture f;
  // With every parameter 0, the raw change (280, -6000) is added whole, since a divisor of 0
  // counts as 1.
  f.state.params = {};
  f.place_ball(0, 100, 200, 0, 300);
  f.set_hits(kFloorHits);
  f.bounce(0);
  EXPECT_EQ(f.state.balls.ball_vx[0], 280);
  EXPECT_EQ(f.state.balls.ball_vy[0], 300 - 6000);

  f.place_ball(0, 100, 200, 0, INT16_MAX);
  f.set_hits(kFloorHits);
  f.bounce(0);
  EXPECT_EQ(f.state.substep.reflect_dy, INT16_MIN);  // held at the 16-bit limit
  EXPECT_EQ(f.state.balls.ball_vy[0], -1);           // and the sum wraps like the hardware's

  // Every direction with extreme velocities and parameters: no trap, no undefined arithmetic.
  for (int n = 1; n <= kProbeCount; ++n)
    for (int v : {INT16_MIN, -1, INT16_MAX})
      for (uint16_t p : {uint16_t{0}, uint16_t{1}, uint16_t{0xFFFF}}) {
        f.state.params = {p, p, p, p, p, p, p, p, p, p};
        f.state.bumper_kick = 0;
        f.state.nudge_cooldown = 255;
        f.place_ball(0, 100, 200, v, v);
        f.set_hits({n});
        f.bounce(0);
        // The second and third bounces start from the first one's result, the second with a full
        // kick and the third with a flipper hit added.
        f.state.bumper_kick = 255;
        f.bounce(0);
        f.state.substep.flipper_hit = 1;
        f.bounce(0);
        f.state.substep.flipper_hit = 0;
      }
}

}  // namespace
}  // namespace engine
