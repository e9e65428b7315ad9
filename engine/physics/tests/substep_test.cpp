/*
 * Tests physics_substep, one step that moves and collides every ball, on blank or painted pictures
 * built with PhysicsFixture. The cases cover the accumulators that turn velocity into pixel moves,
 * edge clamps, floor and wall bounces, the bounded probe passes, and which colours count as walls
 * or kickers per table and level. They also cover kicker and flipper kicks, pairs handed to
 * collide_balls, the wall sound, and tables that replace bounce_ball or move_flippers. Each test
 * sets state fields directly, runs one or more substeps and checks slot fields, sounds or hook
 * calls.
 */
#include "engine/physics/substep.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/physics/tests/physics_fixture.h"

namespace engine {
namespace {

// A colour that counts as a wall but not a kicker on table 1 at level 0, as the colour cases show.
constexpr uint8_t kWall = 220;

// Expected x and horizontal accumulator after one substep.
struct Step {
  int x;
  int acc;
};

struct MoveCase {
  const char* what;
  int table;
  int vx;
  std::vector<Step> after;   // x and accumulator after each substep, from x 100
  int vx_then = 0;           // velocity set after those substeps ...
  std::vector<Step> then{};  // ... and what follows
};

// The expected steps follow one rule. Each substep adds vx to the accumulator, limits the sum to
// 2000, moves x by whole 128ths truncated toward zero, capped at 4 columns (3 on table 2), and
// keeps the remainder. For example, 1464 + 1000 is limited to 2000, moves 4 and leaves 1488; 100 +
// 100 moves 1 and leaves 72.
TEST(Substep, HorizontalAccumulatorCarriesUnspentMotion) {
  const MoveCase cases[] = {
      {"vx 1000",
       1,
       1000,
       {{104, 488}, {108, 976}, {112, 1464}, {116, 1488}, {120, 1488}},
       -1000,
       {{123, 104}, {119, -384}}},
      {"vx 100", 1, 100, {{100, 100}, {101, 72}, {102, 44}, {103, 16}, {103, 116}, {104, 88}}},
      {"vx -300", 1, -300, {{98, -44}, {96, -88}, {93, -4}}},
      {"table2 caps at 3", 2, 1000, {{103, 616}, {106, 1232}, {109, 1616}, {112, 1616}}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsFixture f(c.table);
    f.place_ball(0, 100, 100, c.vx, 0);
    auto run = [&f](const std::vector<Step>& steps) {
      for (const Step& s : steps) {
        physics_substep(f.state, f.table);
        EXPECT_EQ(f.state.balls.ball_x[0], s.x);
        EXPECT_EQ(f.state.balls.ball_x_acc[0], s.acc);
      }
    };
    run(c.after);
    f.state.balls.ball_vx[0] = static_cast<int16_t>(c.vx_then);
    run(c.then);
    EXPECT_EQ(f.state.balls.ball_y[0], 100);
  }
}

// From row 2, vy -600 moves -4 rows. The ball is clamped to row 3 and vy is zeroed, while the
// accumulator keeps its remainder of -88. A leftward move clamps to column 1, or 0 on tables 2 and
// 5, and keeps vx. A downward move from above the top is not clamped.
TEST(Substep, EdgeClamps) {
  struct Case {
    const char* what;
    int table;
    int x, y, vx, vy;
    int want_x, want_y, want_vx, want_vy, want_y_acc;
  };
  const Case cases[] = {
      {"top: y 3, vy 0", 1, 100, 2, 0, -600, 100, 3, 0, 0, -88},
      {"left: x 1, vx kept", 1, 2, 100, -600, 0, 1, 100, -600, 0, 0},
      {"table2 left: x 0", 2, 2, 100, -600, 0, 0, 100, -600, 0, 0},
      {"table5 left: x 0", 5, 2, 100, -600, 0, 0, 100, -600, 0, 0},
      {"moving down past 0 is not clamped", 1, 100, -5, 0, 300, 100, -3, 0, 300, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsFixture f(c.table);
    f.place_ball(0, c.x, c.y, c.vx, c.vy);
    physics_substep(f.state, f.table);
    EXPECT_EQ(f.state.balls.ball_x[0], c.want_x);
    EXPECT_EQ(f.state.balls.ball_y[0], c.want_y);
    EXPECT_EQ(f.state.balls.ball_vx[0], c.want_vx);
    EXPECT_EQ(f.state.balls.ball_vy[0], c.want_vy);
    EXPECT_EQ(f.state.balls.ball_y_acc[0], c.want_y_acc);
  }
}

// vy 300 leaves as -100, a sideways vx of 18 appears, and the ball ends one row up, where its
// probes are free.
TEST(Substep, BallFallingOntoAFloorBouncesOnce) {
  PhysicsFixture f;
  f.paint(0, 213, kPictureWidth, 20, kWall);
  f.place_ball(0, 100, 198, 0, 300);  // moves 2 rows down onto the floor's first row
  physics_substep(f.state, f.table);
  // One reflection on the first pass, then push-outs only until it is free.
  EXPECT_EQ(f.state.balls.ball_y[0], 199);
  EXPECT_EQ(f.state.balls.ball_vx[0], 18);
  EXPECT_EQ(f.state.balls.ball_vy[0], -100);
}

// Starting at row 384 inside a solid wall, the ball moves two rows down with its velocity
// unchanged.
TEST(Substep, RowsFrom384DownAreNotProbed) {
  PhysicsFixture f;
  f.paint(0, 300, kPictureWidth, 100, kWall);
  f.place_ball(0, 100, 384, 0, 300);
  physics_substep(f.state, f.table);
  EXPECT_EQ(f.state.balls.ball_x[0], 100);
  EXPECT_EQ(f.state.balls.ball_y[0], 386);
  EXPECT_EQ(f.state.balls.ball_vx[0], 0);
  EXPECT_EQ(f.state.balls.ball_vy[0], 300);
}

// Every pass finds hits and pushes the ball one column left. The pass limit ends the loop, so x
// drops by exactly kMaxProbePasses.
TEST(Substep, WedgedBallEndsAfterTheBoundedPasses) {
  PhysicsFixture f;
  f.paint(0, 0, kPictureWidth, kPictureHeight, kWall);
  f.place_ball(0, 100, 100);
  physics_substep(f.state, f.table);  // every probe hits: pushed left once per pass
  EXPECT_EQ(f.state.balls.ball_x[0], 100 - kMaxProbePasses);
}

// A ball at x INT16_MAX stays put because no probe reads a wall, and the second call must only
// finish. The last case shows that the push-outs are not held to the left clamp, so x ends below
// zero.
TEST(Substep, ProbesOutsideThePictureReadNothing) {
  PhysicsFixture f;
  f.paint(0, 0, kPictureWidth, kPictureHeight, kWall);
  f.place_ball(0, INT16_MAX, 383);  // every probe beyond the last row
  physics_substep(f.state, f.table);
  EXPECT_EQ(f.state.balls.ball_x[0], INT16_MAX);
  f.place_ball(0, 2000, 383);  // some probes beyond it
  physics_substep(f.state, f.table);
  f.place_ball(0, 0, 0);  // pushed left pass after pass, to before the first pixel
  physics_substep(f.state, f.table);
  EXPECT_EQ(f.state.balls.ball_x[0], 1 - kMaxProbePasses);
}

// One colour under one probe on one table and level, with whether it acts as a wall and whether it
// calls the kicker hook.
struct ColourCase {
  int table;
  int level;
  uint8_t colour;
  bool wall;
  bool kicker;
};

// Only probe 35 is painted, under a resting ball. A wall colour pushes the ball up to row 199, and
// a kicker colour also calls on_kicker_hit once. On table 1 at level 0, 207 to 210 are kicker
// walls, 211 to 239 are plain walls, and 206 and 240 are nothing. At level 1, 196 becomes a wall
// and 207 stops being one.
TEST(Substep, CollisionColoursPerTableAndLevel) {
  const ColourCase cases[] = {
      {1, 0, 206, false, false}, {1, 0, 207, true, true},   {1, 0, 210, true, true},
      {1, 0, 211, true, false},  {1, 0, 239, true, false},  {1, 0, 240, false, false},
      {1, 0, 196, false, false}, {1, 1, 196, true, false},  {1, 1, 207, false, false},
      {1, 1, 223, false, false}, {2, 0, 207, false, false}, {2, 0, 208, true, true},
      {3, 0, 184, true, true},   {3, 0, 208, false, false}, {3, 0, 211, true, false},
      {3, 1, 184, false, false}, {3, 1, 205, true, false},  {4, 0, 207, false, false},
      {4, 1, 188, true, false},  {4, 1, 199, true, false},  {5, 0, 207, true, true},
      {6, 0, 207, false, false}, {7, 0, 207, true, true},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "table " << c.table << " level " << c.level << " colour " << int(c.colour));
    PhysicsFixture f(c.table);
    int hook_calls = 0;
    f.table.on_kicker_hit = [&hook_calls](PhysicsState&, uint32_t, int, int) { ++hook_calls; };
    f.place_ball(0, 100, 200, 0, 0, c.level);
    f.paint_probes(100, 200, {35}, c.colour);
    physics_substep(f.state, f.table);
    EXPECT_EQ(f.state.balls.ball_y[0], c.wall ? 199 : 200);
    EXPECT_EQ(hook_calls, c.kicker ? 1 : 0);
  }
}

// The hook receives the picture offset of the first kicker probe reached, that probe's number and
// the slot. The offset is the probe's pixel at dx 7, dy 13 from the ball, in rows of 320. Because
// the hook sets trigger_cooldown, probes 35 and 34 do not call it again. The kick replaces the
// zero velocity: 8 * 7 = 56 and 8 * -39 = -312.
TEST(Substep, KickerHookGetsTheProbeAndSetsTheKick) {
  PhysicsFixture f;
  std::vector<std::tuple<uint32_t, int, int>> calls;
  f.table.on_kicker_hit = [&calls](PhysicsState& state, uint32_t offset, int probe, int slot) {
    calls.emplace_back(offset, probe, slot);
    EXPECT_EQ(state.picture[offset], 208);
    state.bumper_kick = 8;
    state.trigger_cooldown = 3;  // closes the gate for the other probes
  };
  f.place_ball(1, 100, 200);
  f.paint_probes(100, 200, {36, 35, 34}, 208);
  physics_substep(f.state, f.table);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<0>(calls[0]), uint32_t((200 + 13) * 320 + 100 + 7));
  EXPECT_EQ(std::get<1>(calls[0]), 37);  // probes run 48 down to 1; 37 and 36 share a pixel
  EXPECT_EQ(std::get<2>(calls[0]), 1);
  // Hits 37..34 give normal 35: kick 8 along (7, -39).
  EXPECT_EQ(f.state.balls.ball_vx[1], 56);
  EXPECT_EQ(f.state.balls.ball_vy[1], -312);
  EXPECT_EQ(f.state.balls.ball_y[1], 199);
  EXPECT_EQ(f.state.bumper_kick, 0);  // cleared after the bounce
}

// A kicker colour behind a closed gate still pushes the ball out as a wall. On table 1 only
// trigger_cooldown stops the hook. On tables 3, 4 and 7 a running kicker_cooldown stops it, and
// table 3 ignores trigger_cooldown.
TEST(Substep, ClosedKickerGateStillMakesAWall) {
  struct Case {
    int table;
    bool trigger_closed, kicker_closed;
    uint8_t colour;
    bool called;
  };
  const Case cases[] = {
      {1, true, false, 208, false}, {1, false, true, 208, true},  {3, false, true, 184, false},
      {3, true, false, 184, true},  {4, false, true, 208, false}, {7, false, true, 208, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    PhysicsFixture f(c.table);
    bool called = false;
    f.table.on_kicker_hit = [&called](PhysicsState&, uint32_t, int, int) { called = true; };
    f.state.trigger_cooldown = c.trigger_closed ? 2 : 0;
    f.state.substep.kicker_cooldown = c.kicker_closed ? 2 : 0;
    f.place_ball(0, 100, 200);
    f.paint_probes(100, 200, {36}, c.colour);
    physics_substep(f.state, f.table);
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(f.state.balls.ball_y[0], 199);
  }
}

// A flipper-coloured strip at row 363 lies under the bottom probes of a ball at row 350 and acts
// as a wall. When the flipper on the ball's side is moving and its key is held, the bounce gives
// vy -276 instead of -100, and vx takes the sign of that side. A still flipper, or one moving on
// the other side, gives the plain bounce.
TEST(Substep, RisingFlipperColourKicksTheBall) {
  struct Case {
    const char* what;
    int x;
    int moving_side;
    int vx, vy;
  };
  const Case cases[] = {
      {"left flipper rising", 120, kLeftFlipper, 16, -276},
      {"right flipper rising", 160, kRightFlipper, -16, -276},
      {"left flipper still", 120, -1, 18, -100},
      {"wrong side rising", 160, kLeftFlipper, 18, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsFixture f;
    f.state.flippers.flipper_position = {8, 8};
    if (c.moving_side >= 0) {
      f.state.flippers.flipper_moving[c.moving_side] = 1;
      (c.moving_side == kLeftFlipper ? f.state.key_left_flipper : f.state.key_right_flipper) = 1;
    }
    f.place_ball(0, c.x, 350, 0, 300);
    f.state.balls.ball_y_acc[0] = -300;  // no vertical move in this substep
    f.paint(c.x, 363, 15, 1, kFlipperColour);
    physics_substep(f.state, f.table);
    EXPECT_EQ(f.state.balls.ball_vx[0], c.vx);
    EXPECT_EQ(f.state.balls.ball_vy[0], c.vy);
    EXPECT_EQ(f.state.balls.ball_y[0], 349);
  }
}

// first_round is left set as by an earlier substep. Slot 0 is deflected to vy -100, while slot 1,
// also on the floor, is only pushed out to row 199 and keeps vy 300.
TEST(Substep, OnlyTheFirstBounceOfASubstepDeflects) {
  PhysicsFixture f;
  f.paint(0, 213, kPictureWidth, 20, kWall);
  f.place_ball(0, 50, 200, 0, 300);
  f.place_ball(1, 150, 200, 0, 300);
  f.state.balls.ball_y_acc = {-300, -300};
  f.state.substep.first_round = 1;  // as the previous substep left it
  physics_substep(f.state, f.table);
  EXPECT_EQ(f.state.balls.ball_vy[0], -100);
  EXPECT_EQ(f.state.balls.ball_y[0], 199);
  EXPECT_EQ(f.state.balls.ball_vy[1], 300);
  EXPECT_EQ(f.state.balls.ball_y[1], 199);
}

// vx 128 is one column per substep, so each moved slot gains 1. Table 3 leaves slot 3 at 200 while
// table 1 moves it, and both tables move slot 2.
TEST(Substep, SlotsMovedPerTable) {
  for (int table : {1, 3}) {
    PhysicsFixture f(table);
    for (int slot = 0; slot < kBallSlots; ++slot) f.place_ball(slot, 20 + 60 * slot, 100, 128, 0);
    f.state.balls.ball_active[1] = 0;
    physics_substep(f.state, f.table);
    EXPECT_EQ(f.state.balls.ball_x[3], table == 3 ? 200 : 201) << table;
    EXPECT_EQ(f.state.balls.ball_x[2], 141) << table;
    EXPECT_EQ(f.state.balls.ball_x[1], 80) << table;  // inactive slots stay put
  }
}

// Slot 2 is handed on only when it is active, on slot 0's level, and within 15 columns and 14 rows
// in either direction. The expected sound_request marks each handing-on.
TEST(Substep, BallPairsWithinReachAreHandedOn) {
  // Table4 posts its pair sound before every collide_balls call, touching or not.
  struct Case {
    int dx, dy;
    bool second_active;
    int second_level;
    bool handed;
  };
  const Case cases[] = {
      {15, 14, true, 0, true}, {-15, -14, true, 0, true}, {16, 0, true, 0, false},
      {0, 15, true, 0, false}, {3, 3, false, 0, false},   {3, 3, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    PhysicsFixture f(4);
    f.place_ball(0, 100, 100);
    f.place_ball(2, 100 + c.dx, 100 + c.dy, 0, 0, c.second_level);
    f.state.balls.ball_active[2] = c.second_active;
    physics_substep(f.state, f.table);
    EXPECT_EQ(f.state.sound_request, c.handed ? 12 : kNoSound);
  }
}

// The ball moves up 4 rows (-600 / 128) onto probes painted at row 100 and is pushed back to 101.
// The sound is posted only on tables 4 and 7, only at vy -600 and not -500, only when no sound is
// waiting, and only for the listed set. Dropping probe 8 or adding probe 7 posts nothing.
TEST(Substep, HardWallHitPostsTheWallSound) {
  struct Case {
    int table;
    int vy;
    int16_t waiting;
    std::initializer_list<int> probes;
    int16_t want;
  };
  const std::initializer_list<int> nine{8, 9, 10, 11, 12, 14, 15, 16};  // 12 and 13 share a pixel
  const Case cases[] = {
      {4, -600, kNoSound, nine, 3},
      {7, -600, kNoSound, nine, 3},
      {1, -600, kNoSound, nine, kNoSound},
      {4, -500, kNoSound, nine, kNoSound},
      {4, -600, 7, nine, 7},
      {4, -600, kNoSound, {9, 10, 11, 12, 14, 15, 16}, kNoSound},
      {4, -600, kNoSound, {7, 8, 9, 10, 11, 12, 14, 15, 16}, kNoSound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    PhysicsFixture f(c.table);
    f.place_ball(0, 100, 100 - c.vy / 128, 0, c.vy);  // moves up to row 100
    f.state.sound_request = c.waiting;
    f.paint_probes(100, 100, c.probes, kWall);
    physics_substep(f.state, f.table);
    EXPECT_EQ(f.state.balls.ball_y[0], 101);
    EXPECT_EQ(f.state.sound_request, c.want);
  }
}

// Routines stored in the table replace the engine's. bounce_ball is called once per probe pass
// because the replacement never moves the ball, and move_flippers is called once per substep,
// leaving the flipper positions as set.
TEST(Substep, TableOwnRoutinesReplaceTheEngines) {
  PhysicsFixture f;
  int bounces = 0, flipper_steps = 0;
  f.table.bounce_ball = [&bounces](PhysicsState&, const PhysicsTable&, int, Restitution) {
    ++bounces;
  };
  f.table.move_flippers = [&flipper_steps](PhysicsState&, const PhysicsTable&) { ++flipper_steps; };
  f.paint(0, 213, kPictureWidth, 20, kWall);
  f.place_ball(0, 100, 200);
  f.state.flippers.flipper_position = {5, 5};
  physics_substep(f.state, f.table);
  EXPECT_EQ(bounces, kMaxProbePasses);  // the stand-in never frees the ball
  EXPECT_EQ(flipper_steps, 1);
  EXPECT_EQ(f.state.flippers.flipper_position[kLeftFlipper], 5);
}

}  // namespace
}  // namespace engine
