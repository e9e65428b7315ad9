// What the tables' rules share: the start of the kicker hook (tilt, kick, cooldown, which
// kicker by the ball's place) and a one-way gate turning a ball back.
#include <gtest/gtest.h>

#include "engine/ball_moves.h"
#include "engine/kicker_hit.h"

namespace engine {
namespace {

// For kTrigger, a ball at y 199 is no slingshot and one at y 200 is; x 145 is the first right-hand
// place, where kKicker's is 126. kTrigger's cooldown goes to trigger_cooldown. kKicker's, through
// kKickerCooldown, goes to the substep's kicker_cooldown, and the other stays zero.
TEST(KickerHit, TheBallsPlaceNamesTheKickerAndTheCooldownIsTheTables) {
  constexpr KickerPlaces kTrigger{
      .cooldown = 7, .slingshots_below_y = 199, .right_slingshot_from_x = 145};
  constexpr KickerPlaces kKicker{
      .cooldown_of = KickerGate::kKickerCooldown, .cooldown = 3, .right_slingshot_from_x = 126};
  struct Case {
    const KickerPlaces* places;
    int16_t x, y;
    bool slingshot, right;
  };
  for (const Case c :
       {Case{&kTrigger, 100, 199, false, false}, Case{&kTrigger, 144, 200, true, false},
        Case{&kTrigger, 145, 200, true, true}, Case{&kKicker, 125, 10, true, false},
        Case{&kKicker, 126, 10, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    GameState g;
    g.params.kicker_kick = 6;
    g.balls.ball_x[1] = c.x;
    g.balls.ball_y[1] = c.y;
    // The ball sits in slot 1, so the place must come from the slot passed in.
    const auto hit = start_kicker_hit(g, *c.places, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->slingshot, c.slingshot);
    EXPECT_EQ(hit->right, c.right);
    EXPECT_EQ(g.bumper_kick, 6);
    const bool kicker = c.places == &kKicker;
    EXPECT_EQ(g.trigger_cooldown, kicker ? 0 : 7);
    EXPECT_EQ(g.substep.kicker_cooldown, kicker ? 3 : 0);
  }
}

TEST(KickerHit, ATiltedTableIgnoresTheKickers) {
  GameState g;
  g.tilted = 1;
  g.params.kicker_kick = 6;
  // A tilted table returns no hit and writes neither the kick nor the cooldown.
  EXPECT_FALSE(start_kicker_hit(g, {.cooldown = 7}, 0));
  EXPECT_EQ(g.bumper_kick, 0);
  EXPECT_EQ(g.trigger_cooldown, 0);
}

TEST(OneWayGate, ABallAgainstTheGatesWayTurnsBackAndOneWithItPasses) {
  struct Case {
    GatePasses passes;
    int16_t vx, turned_vx, x;
    uint8_t moved;
  };
  for (const Case c :
       {Case{GatePasses::kLeftwards, 30, -34, 98, 1}, Case{GatePasses::kLeftwards, 0, -4, 98, 1},
        Case{GatePasses::kLeftwards, -30, -30, 100, 0},
        Case{GatePasses::kRightwards, -30, 34, 102, 1},
        Case{GatePasses::kRightwards, 30, 30, 100, 0}}) {
    SCOPED_TRACE(c.vx);
    GameState g;
    g.cur_x = 100;
    g.cur_vx = c.vx;
    // Worked case: passing leftwards with vx 30, arguments 4 and 2 give -(30) - 4 = -34 and x 100
    // - 2 = 98; zero vx also counts as against the gate. A ball already moving the gate's way
    // keeps vx and x, with ball_moved_by_rule 0.
    one_way_gate(g, c.passes, 4, 2);
    EXPECT_EQ(g.cur_vx, c.turned_vx);
    EXPECT_EQ(g.cur_x, c.x);
    EXPECT_EQ(g.ball_moved_by_rule, c.moved);
  }
}

}  // namespace
}  // namespace engine
