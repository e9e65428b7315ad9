// The devil-moon ladder, the rocket ramp, the asteroids and the countdown of the modes.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "table2_data.h"
#include "tables/table2/devil_moon.h"
#include "tables/table2/tests/rules_fixture.h"

namespace table2::test {
namespace {

namespace d = table2_data;

using engine::kFontLarge;
using engine::kFontMedium;

class DevilMoonTest : public Table2Test {
 protected:
  // Each helper clears the cooldown first, so every call reaches the handler.
  void hole() {
    g.trigger_cooldown = 0;
    ball_at(268, 8);
    hit(d::kDevilMoonHoleTrigger);
  }
  void rocket_ramp() {
    g.trigger_cooldown = 0;
    // Clearing ramp_timer and setting the fifth argument, the ball level, to 1 lets the ramp
    // handler pay each time.
    r.ramp_timer = 0;
    ball_at(35, 20, 0, 0, 1);
    hit(d::kRocketRampTrigger);
  }
};

TEST_F(DevilMoonTest, TheLadderPaysAndStartsTheRocketRampModeUpToTheJackpot) {
  hole();  // level 0
  EXPECT_EQ(score(), 5'000'000u);
  EXPECT_TRUE(showing("5000000", kFontLarge, 32));
  EXPECT_EQ(g.mode, 2);
  EXPECT_EQ(g.mode_seconds, 10);
  // -40 is the 40 extra frames a shown message adds to the current second, as the countdown test
  // measures.
  EXPECT_EQ(g.mode_frames, -40);
  EXPECT_EQ(r.devil_moon_guard, 150);
  EXPECT_EQ(player().satellite_stage(), 1);
  EXPECT_EQ(lamp(23), 3);
  EXPECT_EQ(r.glow.pulse_level_b, 5);

  hole();  // guarded
  EXPECT_EQ(score(), 5'000'000u);
  // Inside the 150-frame guard the hole pays nothing and only sets a cooldown of 1.
  EXPECT_EQ(g.trigger_cooldown, 1);
  r.devil_moon_guard = 0;
  // In mode 2 the hole pays nothing but sets the guard to 100.
  hole();  // during the rocket-ramp mode: nothing, and a guard of 100
  EXPECT_EQ(r.devil_moon_guard, 100);
  EXPECT_EQ(score(), 5'000'000u);

  // The rocket ramp during mode 2 climbs one step, ends the mode and starts the 500-frame ramp
  // timer.
  rocket_ramp();
  EXPECT_EQ(player().devil_moon_level(), 1);
  EXPECT_TRUE(showing("ADVANCED TO DEVIL MOON", kFontMedium, 20));
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(r.ramp_timer, 500);

  r.devil_moon_guard = 0;
  // Level 1 launches the second ball from x 201 with vx 10.
  hole();  // level 1: the second ball
  EXPECT_EQ(g.balls.ball_active[1], 1);
  EXPECT_EQ(g.balls.ball_x[1], 201);
  EXPECT_EQ(g.balls.ball_vx[1], 10);
  EXPECT_TRUE(showing("DEVIL MOON", kFontLarge, 15));
  EXPECT_EQ(g.mode_frames, -10);
  EXPECT_EQ(player().satellite_stage(), 2);
  EXPECT_EQ(lamp(24), 3);

  rocket_ramp();
  EXPECT_EQ(player().devil_moon_level(), 2);
  EXPECT_TRUE(showing("ADVANCED TO SHUTTLE", kFontMedium, 20));
  r.devil_moon_guard = 0;
  // The score is cleared so level 2's 30,000,000 reads directly.
  set_score(0);
  hole();  // level 2
  EXPECT_EQ(score(), 30'000'000u);
  EXPECT_EQ(player().station_state(), 2);
  EXPECT_EQ(lamp(18), 3);
  EXPECT_TRUE(showing("SHUTTLE CRAFT BONUS", kFontLarge, 15));
  EXPECT_EQ(player().satellite_stage(), 2);

  rocket_ramp();
  EXPECT_EQ(player().devil_moon_level(), 3);
  EXPECT_EQ(lamp(45), 2);
  EXPECT_TRUE(showing("ADVANCED TO JACKPOT", kFontMedium, 20));
  r.devil_moon_guard = 0;
  player().jackpot_value() = 61'000'000;
  set_score(0);
  // The jackpot is paid at its current value without reset, and the ladder returns to 0.
  hole();  // level 3: the jackpot, which keeps its value
  EXPECT_EQ(score(), 61'000'000u);
  EXPECT_EQ(player().jackpot_value(), 61'000'000u);
  EXPECT_EQ(player().devil_moon_level(), 0);
  EXPECT_EQ(lamp(45), 1);
  EXPECT_TRUE(showing("JACKPOT", kFontLarge, 15));
  EXPECT_EQ(g.mode, 0);
}

// With ball 1 already active, level 1 neither moves it nor starts the mode, yet the guard is still
// set.
TEST_F(DevilMoonTest, WithTheSecondBallInPlayLevelOneGivesNothing) {
  player().devil_moon_level() = 1;
  g.balls.ball_active[1] = 1;
  g.balls.ball_x[1] = 150;
  hole();
  EXPECT_EQ(g.balls.ball_x[1], 150);
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(player().devil_moon_level(), 1);
  EXPECT_EQ(r.devil_moon_guard, 150);
}

TEST_F(DevilMoonTest, TheRocketRampOutsideTheModeAndWithinItsTimer) {
  rocket_ramp();
  EXPECT_EQ(score(), 500'000u);
  EXPECT_EQ(g.trigger_cooldown, 10);
  g.trigger_cooldown = 0;
  ball_at(35, 20, 0, 0, 1);
  // Within the timer the ramp neither pays nor sets a cooldown.
  hit(d::kRocketRampTrigger);  // within 500 frames: only the sound
  EXPECT_EQ(score(), 500'000u);
  EXPECT_EQ(g.sound_request, 10);
  EXPECT_EQ(g.trigger_cooldown, 0);
}

TEST_F(DevilMoonTest, TheRocketRampModeRunningOutTakesTheLadderBack) {
  player().devil_moon_level() = 2;
  g.mode = 2;
  g.mode_seconds = 1;
  g.mode_frames = 59;
  // With 59 frames of the last second gone, one tick ends mode 2, drops the ladder to 0 and sets
  // lamps 16, 19, 20 and 36 to 2.
  table2::tick_mode_timer(e);
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(player().devil_moon_level(), 0);
  for (const int l : {16, 19, 20, 36}) EXPECT_EQ(lamp(l), 2);
}

TEST_F(DevilMoonTest, TheAsteroidsGuardTheHoleAndPayInTheirMode) {
  ball_at(32, 142);
  hit(d::kAsteroidsTrigger);
  EXPECT_EQ(score(), 50'000u);
  EXPECT_EQ(g.cur_x, 65);
  EXPECT_EQ(g.cur_y, 122);
  EXPECT_EQ(g.sound_request, 15);
  EXPECT_TRUE(showing("INTO THE ASTEROIDS", kFontMedium, 15));
  // Outside the mode the asteroids pay 50,000, place the ball at (65, 122) and guard the hole for
  // 350 frames.
  EXPECT_EQ(r.devil_moon_guard, 350);
  g.mode = 1;
  g.mode_seconds = 9;
  g.sound_request = engine::kNoSound;
  ball_at(32, 142);
  hit(d::kAsteroidsTrigger);
  // In mode 1 they pay 5,000,000 more, end the mode, place the ball 4 rows lower and play no
  // sound; asteroid_shots counts both hits.
  EXPECT_EQ(score(), 5'050'000u);
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(g.mode_seconds, 0);
  EXPECT_EQ(g.mode_frames, 0);
  EXPECT_EQ(g.cur_y, 126);
  EXPECT_EQ(g.sound_request, engine::kNoSound);
  EXPECT_EQ(r.asteroid_shots, 2);
}

TEST_F(DevilMoonTest, TheCountdownCaptionDoesNotLengthenTheSecondButOtherMessagesDo) {
  g.mode = 1;
  g.mode_seconds = 15;
  g.mode_frames = 0;
  int frames = 0;
  while (g.mode_seconds == 15) {
    table2::tick_mode_timer(e);
    ++frames;
  }
  // A second is 60 ticks, and the one countdown caption leaves mode_frames back at 0.
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(g.mode_frames, 0);
  EXPECT_EQ(messages_shown, 1);
  ball_at(32, 142);
  r.devil_moon_guard = 0;
  g.mode = 2;
  hit(d::kAsteroidsTrigger);  // any message: 40 more frames in this second
  EXPECT_EQ(g.mode_frames, -40);
  frames = 0;
  while (g.mode_seconds == 14) {
    table2::tick_mode_timer(e);
    ++frames;
  }
  // The message's -40 makes second 14 last 60 + 40 = 100 ticks.
  EXPECT_EQ(frames, 100);
}

}  // namespace
}  // namespace table2::test
