// The kicker hook, the satellite hole, the ramps and the rocket kicker.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "table2_data.h"
#include "tables/table2/frame_hooks.h"
#include "tables/table2/kicker_hook.h"
#include "tables/table2/tests/rules_fixture.h"

namespace table2::test {
namespace {

namespace d = table2_data;

using engine::kFontMedium;

class KickersTest : public Table2Test {
 protected:
  // A kicker hit of ball slot 0 at (x, y) through the kicker pixel at (px, py).
  void kick(int16_t x, int16_t y, int px, int py) {
    g.balls.ball_x[0] = x;
    g.balls.ball_y[0] = y;
    // The pixel goes in as a flat index into a 320-wide picture, so (60, 310) becomes 310*320 + 60
    // = 99260.
    on_kicker_hit(g, r, uint32_t(py * 320 + px), 0);
  }
};

// Slingshots and the right bumper pay nothing from the hook. The three upper-left bumpers sit in
// the 0xD0, 0xD1 and 0xD2 areas of kAreas and pay 35,000 each. The right bumper records hit_lamp
// 16 rather than its lamp 21.
TEST_F(KickersTest, TheKickerIsToldByThePlaceOfTheBallAndTheColour) {
  struct Case {
    int16_t x, y;
    int px, py;
    uint8_t lamp;
    int16_t sound;
    uint32_t paid;
  };
  const Case cases[] = {
      {60, 300, 60, 310, 37, 2, 0},    // left slingshot
      {210, 300, 220, 310, 38, 2, 0},  // right slingshot
      {240, 20, 240, 20, 21, 9, 0},    // right bumper
      {80, 70, 80, 70, 1, 0, 35'000},  // upper-left bumpers by colour
      {35, 62, 35, 62, 2, 0, 35'000}, {62, 25, 62, 25, 3, 0, 35'000},
  };
  for (const Case& c : cases) {
    g.hit_lamp = 0;
    set_score(0);
    kick(c.x, c.y, c.px, c.py);
    EXPECT_EQ(lamp(c.lamp), 2) << int(c.lamp);
    EXPECT_EQ(g.sound_request, c.sound);
    EXPECT_EQ(score(), c.paid);
    EXPECT_EQ(g.bumper_kick, 3);
    EXPECT_EQ(g.trigger_cooldown, 4);
    EXPECT_EQ(g.hit_lamp, c.lamp == 21 ? 16 : c.lamp);
  }
  // Each bumper hit adds 100,000 to a satellite bonus starting at 5,000,000, so three hits make
  // 5,300,000.
  EXPECT_EQ(player().satellite_bonus(), 5'300'000u);
}

// While tilted, the kicker gives no kick. With the cannon on, the right bumper pays 1,000,000 and
// asks for a score redraw.
TEST_F(KickersTest, TiltedKickersAreWallsAndTheCannonPaysAMillion) {
  g.tilted = 1;
  kick(240, 20, 240, 20);
  expect_no_kick();
  g.tilted = 0;
  player().cannon_on() = 1;
  kick(240, 20, 240, 20);
  EXPECT_EQ(score(), 1'000'000u);
  EXPECT_EQ(g.score_redraw, 1);
}

TEST_F(KickersTest, TheBumperMessageIsShownByTheMainLoopWithTheNewValue) {
  // Ten bumper hits pay 10 × 35,000 = 350,000 and raise the satellite bonus to 5,000,000 + 10 ×
  // 100,000 = 6,000,000. That value is drawn only once show_satellite_message runs.
  for (int i = 0; i < 10; ++i) kick(80, 70, 80, 70);
  EXPECT_EQ(messages_shown, 0);  // the hook draws nothing
  show_satellite_message(e);
  EXPECT_TRUE(showing("SATELLITE BONUS IS NOW", kFontMedium, 15, 6'000'000, 76));
  EXPECT_EQ(score(), 350'000u);
}

// The right bumper's lamp holds state 2 through four flash_hit_lamp calls. The fifth call returns
// it to 1 and clears hit_lamp.
TEST_F(KickersTest, TheRightBumperLampStaysLitFiveFramesAndAReplacedFlashGoesOut) {
  kick(240, 20, 240, 20);
  for (int frame = 1; frame <= 4; ++frame) {
    flash_hit_lamp(e);
    EXPECT_EQ(lamp(21), 2) << frame;
  }
  flash_hit_lamp(e);
  EXPECT_EQ(lamp(21), 1);
  EXPECT_EQ(g.hit_lamp, 0);

  kick(240, 20, 240, 20);
  // The second kick puts lamp 21 back at once, so the next flash_hit_lamp call acts on lamp 1.
  kick(80, 70, 80, 70);  // replaces the count before it ended
  EXPECT_EQ(lamp(21), 1);
  flash_hit_lamp(e);
  EXPECT_EQ(lamp(1), 1);
}

// Every stage first pays its award, then returns to stage 0 and throws the ball to (201, 20) with
// vx 40 and a cooldown of 20. Stage 2 pays the full 6,000,000 and resets the bonus to 5,000,000.
TEST_F(KickersTest, TheSatelliteHoleClimbsItsLadder) {
  for (const uint16_t stage : {0, 1, 2}) {
    player().satellite_stage() = stage;
    player().satellite_bonus() = 6'000'000;
    set_score(0);
    ball_at(20, 222);
    hit(d::kSatelliteHoleTrigger);
    EXPECT_EQ(g.cur_x, 201);
    EXPECT_EQ(g.cur_y, 20);
    EXPECT_EQ(g.cur_vx, 40);
    EXPECT_EQ(g.trigger_cooldown, 20);
    EXPECT_EQ(player().satellite_stage(), 0);
    if (stage == 0) {
      EXPECT_EQ(score(), 500'000u);
      EXPECT_TRUE(showing("500,000", kFontMedium, 15));
    } else if (stage == 1) {
      EXPECT_EQ(player().cannon_on(), 1);
      EXPECT_EQ(lamp(21), 3);
      EXPECT_TRUE(showing("CANNON IS NOW ON", kFontMedium, 15));
    } else {
      EXPECT_EQ(score(), 6'000'000u);
      EXPECT_EQ(player().satellite_bonus(), 5'000'000u);
      EXPECT_TRUE(showing("COLLECT SATELLITE BONUS", kFontMedium, 15, 6'000'000));
      EXPECT_EQ(lamp(30), 3);
    }
  }
  // One shot was counted for each of the three stages.
  EXPECT_EQ(r.satellite_shots, 3);
}

// Both hits leave level 0. Only the hit at (19, 116) zeroes the speed, marks the ball as moved and
// holds the trigger for one frame; (100, 37) does none of this.
TEST_F(KickersTest, ARampExitKeepsTheSpeedOnlyInsideItsWindow) {
  ball_at(100, 37, 30, -20, 1);
  hit(d::kRampExitsTrigger);
  EXPECT_EQ(g.current_ball_level, 0);
  EXPECT_EQ(g.ball_moved_by_rule, 0);
  EXPECT_EQ(g.trigger_cooldown, 0);
  ball_at(19, 116, 30, -20, 1);
  hit(d::kRampExitsTrigger);
  EXPECT_EQ(g.current_ball_level, 0);
  EXPECT_EQ(g.cur_vx, 0);
  EXPECT_EQ(g.cur_vy, 0);
  EXPECT_EQ(g.ball_moved_by_rule, 1);
  EXPECT_EQ(g.trigger_cooldown, 1);
  ball_at(150, 100);
  g.tilted = 1;
  hit(d::kRampEntriesTrigger);  // the entry works while tilted
  EXPECT_EQ(g.current_ball_level, 1);
}

// The jackpot goes from 99,000,000 plus 1,000,000 to the 100,000,000 cap. A second shot at the cap
// leaves the ball alone and shows nothing, but still plays sound 12 and counts a shot.
TEST_F(KickersTest, TheJackpotRampStopsAtOneHundredMillion) {
  player().jackpot_value() = 99'000'000;
  ball_at(201, 17);
  hit(d::kJackpotRampTrigger);
  EXPECT_EQ(player().jackpot_value(), 100'000'000u);
  EXPECT_TRUE(showing("1 MIL ADDED TO JACKPOT", kFontMedium, 15, 100'000'000));
  EXPECT_EQ(g.cur_x, 26);
  EXPECT_EQ(r.glow.ring_limit, 3);
  ball_at(201, 17);
  const int shown = messages_shown;
  hit(d::kJackpotRampTrigger);
  EXPECT_EQ(g.ball_moved_by_rule, 0);
  EXPECT_EQ(messages_shown, shown);
  EXPECT_EQ(g.sound_request, 12);
  EXPECT_EQ(g.trigger_cooldown, 1);
  EXPECT_EQ(r.glow.ring_limit, 3);
  EXPECT_EQ(r.jackpot_ramp_shots, 2);
}

// The rocket kicker branches on state. A running ramp timer sends the ball back to (14, 221) with
// a cooldown of 25. An open skill window launches the ball with vy -280 and pays 1,000,000.
// Otherwise the ball launches, mode 1 starts for 15 seconds and another 1,000,000 is added.
TEST_F(KickersTest, TheRocketKickerTurnsAsideLaunchesPaysTheSkillShotAndStartsTheAsteroids) {
  r.ramp_timer = 100;
  ball_at(18, 105, 5, 40);
  hit(d::kRocketKickerTrigger);  // back down the rocket ramp
  EXPECT_EQ(r.ramp_timer, 0);
  EXPECT_EQ(g.cur_x, 14);
  EXPECT_EQ(g.cur_y, 221);
  EXPECT_EQ(g.trigger_cooldown, 25);

  r.skill_window = 10;
  ball_at(18, 105, 5, 40);
  hit(d::kRocketKickerTrigger);
  EXPECT_EQ(g.current_ball_level, 1);
  EXPECT_EQ(g.cur_vy, -280);
  EXPECT_EQ(g.cur_vx, 5);
  EXPECT_EQ(score(), 1'000'000u);
  EXPECT_TRUE(showing("SKILL SHOT - 1MILL", kFontMedium, 15));
  EXPECT_EQ(g.mode, 0);

  r.skill_window = 0;
  ball_at(18, 105);
  hit(d::kRocketKickerTrigger);
  EXPECT_EQ(g.mode, 1);
  EXPECT_EQ(g.mode_seconds, 15);
  EXPECT_EQ(lamp(36), 3);
  EXPECT_EQ(score(), 2'000'000u);
  EXPECT_EQ(r.mode_starts, 1);

  // While a mode runs only the launch happens, held off like the others: the ramp exit five
  // rows below would stop the ball there.
  ball_at(18, 105);
  // The score stays at 2,000,000, and the cooldown of 45 keeps the ramp exit from catching the
  // ball.
  hit(d::kRocketKickerTrigger);
  EXPECT_EQ(g.cur_vy, -280);
  EXPECT_EQ(score(), 2'000'000u);
  EXPECT_EQ(g.trigger_cooldown, 45);
}

}  // namespace
}  // namespace table2::test
