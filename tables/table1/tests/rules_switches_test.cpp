// The kicker hook, the target bank, the dragon gold, the kickbacks, the ramp and the
// dispatcher's gating of table1's colours.
#include <gtest/gtest.h>

#include "engine/ball_drawing.h"
#include "engine/main_loop_steps.h"
#include "engine/messages.h"
#include "engine/mode_timer.h"
#include "engine/player_block.h"
#include "graphics/video.h"
#include "table1_data.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/tests/rules_fixture.h"

namespace table1::test {
namespace {

namespace d = table1_data;

// Each helper drives one path of table1's rules. kicker feeds the physics kicker hook for ball 1.
// panel reads the drawn score digits back off page 0. honour_redraw runs the main loop's redraw.
class SwitchesTest : public Table1Test {
 protected:
  void kicker(uint8_t colour, int16_t ball_x, int16_t ball_y) {
    // The hook decides by ball 1's position, so this is set before the call; the slingshot cases
    // depend on y and x.
    g.balls.ball_x[1] = ball_x;
    g.balls.ball_y[1] = ball_y;
    // A pixel of the colour in the picture.
    const auto at = std::find(picture.begin(), picture.end(), colour) - picture.begin();
    profile.physics.on_kicker_hit(g, uint32_t(at), 7, 1);
  }
  // The ten score characters of the panel ('0'-'9', ' ' for a blank digit).
  std::string panel() {
    std::string s;
    for (int pos = 10; pos < 20; ++pos) {
      // Digit slot pos sits at x = 76 + 12 × pos + 1, row 3. Pixel values 80 to 89 stand for
      // digits 0 to 9; anything else reads as a blank. Example: pos 10 samples x 197.
      const int d = page_pixel(0, 76 + 12 * pos + 1, 3) - 80;
      s += d >= 0 && d <= 9 ? char('0' + d) : ' ';
    }
    return s;
  }
  // The main loop's side of the panel redraw asked for inside the interrupt.
  void honour_redraw() {
    // The requested total is drawn before the score redraw runs.
    draw_requested_total(e);
    engine::honour_score_redraw(e);
  }
};

// Colours 208 to 210 with y up to 200 are top kickers: 7000 points, a redraw, timer 40, lamp 27 +
// (colour − 208) and kick 3. Colour 209 at y 201 or more is a slingshot: no points, flash counter
// 12, and lamp 46 with sound 2 left of x 140, lamp 47 with sound 4 from x 140.
TEST_F(SwitchesTest, KickerHookTellsTopKickersFromSlingshotsByY) {
  struct Case {
    uint8_t colour;
    int16_t x, y;
    uint8_t lamp, lamp_frames, kick, flash_counter;
    int16_t sound;
    uint32_t award;
    uint8_t timer;
  };
  const Case cases[] = {
      {208, 190, 30, 27, 3, 3, 0, 0, 7000, 40},   // top kicker 1 (kick = P2)
      {209, 130, 200, 28, 3, 3, 0, 0, 7000, 40},  // top kicker 2 at y 200
      {210, 170, 90, 29, 3, 3, 0, 0, 7000, 40},   // top kicker 3
      {209, 60, 201, 46, 5, 8, 2, 12, 0, 0},      // left slingshot
      {209, 225, 310, 47, 5, 8, 4, 12, 0, 0},     // right slingshot (x 140 or more)
      {209, 140, 300, 47, 5, 8, 4, 12, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << int(c.colour) << " at " << c.x << "," << c.y);
    // Each field the hook writes is reset, so every case is checked from the same start.
    set_score(1000);
    g.trigger_cooldown = 0;
    g.hit_lamp = 0;
    g.score_redraw = 0;
    rules.flash_counter = 0;
    rules.top_kicker_timer = 0;
    engine::lamp_state(g, c.lamp) = 0;
    kicker(c.colour, c.x, c.y);
    EXPECT_EQ(g.bumper_kick, c.kick);
    EXPECT_EQ(g.trigger_cooldown, 7);
    EXPECT_EQ(g.sound_request, c.sound);
    EXPECT_EQ(lamp(c.lamp), 2);
    EXPECT_EQ(g.hit_lamp, c.lamp);
    EXPECT_EQ(g.hit_lamp_frames, c.lamp_frames);
    EXPECT_EQ(rules.flash_counter, c.flash_counter);
    EXPECT_EQ(rules.top_kicker_timer, c.timer);
    EXPECT_EQ(score(), 1000 + c.award);
    // The score redraw is flagged only when points were awarded.
    EXPECT_EQ(g.score_redraw, c.award ? 1 : 0);
  }
}

// A hit in fireball mode adds 100,000 to mode2_total and in lightning mode 180,000 to mode3_total.
// The charm case shows neither total changing. A tilted hit still adds to the total but scores
// nothing and gives no kick.
TEST_F(SwitchesTest, KickerHookAddsToTheRunningTotalAlsoWhenTilted) {
  struct Case {
    uint16_t mode;
    bool tilted;
    uint32_t fireball, lightning, score;
  };
  const Case cases[] = {
      {kModeFireball, false, 1'100'000, 2'000'000, 7000},
      {kModeLightning, false, 1'000'000, 2'180'000, 7000},
      {kModeFireball, true, 1'100'000, 2'000'000, 0},
      {kModeCharm, false, 1'000'000, 2'000'000, 7000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " tilted " << c.tilted);
    set_score(0);
    g.mode = c.mode;
    g.tilted = c.tilted;
    g.trigger_cooldown = 0;
    g.bumper_kick = 0;
    rules.mode2_total = 1'000'000;
    rules.mode3_total = 2'000'000;
    kicker(208, 190, 30);
    EXPECT_EQ(rules.mode2_total, c.fireball);
    EXPECT_EQ(rules.mode3_total, c.lightning);
    EXPECT_EQ(score(), c.score);
    EXPECT_EQ(g.bumper_kick, c.tilted ? 0 : 3);
  }
}

TEST_F(SwitchesTest, PanelDrawingAskedForInTheInterruptIsDoneByTheMainLoop) {
  set_score(1'234'000);
  kicker(208, 190, 30);
  // The hook only asks for the redraw; the panel stays blank until the main loop's side runs.
  EXPECT_EQ(panel(), "          ");  // nothing drawn inside the hook
  honour_redraw();
  // 1,234,000 + 7,000 = 1,241,000, right-aligned in ten characters behind three blanks.
  EXPECT_EQ(panel(), "   1241000");

  g.mode = kModeFireball;
  rules.mode2_total = 1'000'000;
  kicker(209, 60, 300);  // a slingshot: no score, the total grows
  kicker(208, 190, 30);  // the score grows, then the total: the total is shown last
  honour_redraw();
  // The shown total is 1,000,000 + 100,000 from the slingshot + 100,000 from the top kicker. The
  // score, now 1,248,000, is not drawn.
  EXPECT_EQ(panel(), "   1200000");
  EXPECT_EQ(g.score_redraw, 0);

  g.mode = 0;
  kicker(208, 190, 30);
  honour_redraw();
  // With no mode only the score is drawn: 1,248,000 + 7,000 = 1,255,000.
  EXPECT_EQ(panel(), "   1255000");
}

TEST_F(SwitchesTest, CompletingTheBankRaisesTheMultiplierUpToFive) {
  for (uint8_t mult = 1; mult <= 5; ++mult) {
    SCOPED_TRACE(testing::Message() << "multiplier " << int(mult));
    Player p = player();
    p.bonus_multiplier() = mult;
    // With the first six targets down, the hit on kTarget7Trigger completes the bank.
    for (int i = 0; i < 6; ++i) p.target_down(i) = 1;
    for (int n = 30; n <= 33; ++n) engine::lamp_state(g, n) = 0;
    set_score(0);
    g.trigger_cooldown = 0;
    hit(d::kTarget7Trigger);
    // From test 162 a single target pays 10,000, leaving 1,000,000 paid for the bank.
    EXPECT_EQ(score(), 1'010'000u);
    EXPECT_EQ(p.bonus_multiplier(), mult < 5 ? mult + 1 : 5);
    for (int i = 0; i < kTargets; ++i) EXPECT_EQ(p.target_down(i), 0);
    for (int n = 13; n <= 26; ++n) EXPECT_EQ(lamp(n), 2) << "lamp " << n;
    for (int n = 30; n <= 33; ++n) {
      // Lamps 30 to 33 stand for multipliers 2 to 5. The next multiplier's lamp gets 2 and the one
      // after it 3. Example: multiplier 2 gives lamp 31 = 2, lamp 32 = 3, lamps 30 and 33 = 0. At
      // 4 only lamp 33 gets 2; at 5 all are 0.
      const int multiplier = n - 28;
      const uint8_t want = mult < 5 && multiplier == mult + 1       ? 2
                           : mult + 1 < 5 && multiplier == mult + 2 ? 3
                                                                    : 0;
      EXPECT_EQ(lamp(n), want) << "lamp " << n;
    }
    EXPECT_EQ(g.trigger_cooldown, 15);
    EXPECT_EQ(g.sound_request, 1);
  }
}

TEST_F(SwitchesTest, ATargetGoesDownOnceAndThenOnlySetsAOneFrameCooldown) {
  g.mode = kModeFireball;
  hit(d::kTarget3Trigger);
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(lamp(15), 1);
  EXPECT_EQ(lamp(22), 1);
  EXPECT_EQ(rules.mode2_total, 100'000u);
  g.trigger_cooldown = 0;
  // -1 marks no request, showing the second hit plays no sound.
  g.sound_request = -1;
  hit(d::kTarget3Trigger);
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(g.trigger_cooldown, 1);
  EXPECT_EQ(g.sound_request, -1);
  EXPECT_EQ(rules.mode2_total, 100'000u);
}

// Hits 1 to 6 pay 100,000 times the hit number, set that step's lamp to 1 and the next to 3. The
// seventh pays nothing, resets the step, resets the ladder lamps and raises the jackpot level.
TEST_F(SwitchesTest, GoldLadderPaysItsStepsAndTheSeventhRaisesTheJackpot) {
  const uint32_t awards[] = {100'000, 200'000, 300'000, 400'000, 500'000, 600'000, 0};
  for (int hit_number = 0; hit_number < 7; ++hit_number) {
    set_score(0);
    g.trigger_cooldown = 0;
    hit(d::kDragonGoldTargetTrigger);
    EXPECT_EQ(score(), awards[hit_number]) << "hit " << hit_number + 1;
    if (hit_number < 6) {
      EXPECT_EQ(lamp(34 + hit_number), 1);
      // The check stops at the fifth hit, so lamp 40 is not checked here.
      if (hit_number < 5) {
        EXPECT_EQ(lamp(35 + hit_number), 3);
      }
    }
  }
  EXPECT_EQ(rules.gold_count, 7);
  EXPECT_EQ(player().gold_step(), 0);
  EXPECT_EQ(lamp(34), 3);
  for (int l = 35; l <= 39; ++l) EXPECT_EQ(lamp(l), 2);
  EXPECT_EQ(player().jackpot_level(), 1);
  EXPECT_EQ(lamp(41), 2);
  EXPECT_EQ(lamp(42), 3);

  // At the top level the seventh gold leaves the jackpot lamps.
  player().jackpot_level() = 2;
  player().gold_step() = 6;
  engine::lamp_state(g, 43) = 3;
  hit(d::kDragonGoldTargetTrigger);
  EXPECT_EQ(player().jackpot_level(), 2);
  EXPECT_EQ(lamp(43), 3);
}

TEST_F(SwitchesTest, GoldInWarriorJackpotPaysBySecondsLeftAndEndsTheMode) {
  g.mode = kModeWarriorJackpot;
  g.mode_seconds = 12;
  g.mode_frames = 3;
  player().crystal_lit() = 1;
  engine::lamp_state(g, 40) = 3;
  engine::lamp_state(g, 2) = 3;
  hit(d::kDragonGoldTargetTrigger);
  // With 12 seconds left the gold pays 13,000,000.
  EXPECT_EQ(score(), 13'000'000u);
  EXPECT_EQ(rules.gold_count, 0);
  // Lamp 40 changes at once, but the mode ends only on the next mode-timer tick.
  EXPECT_EQ(lamp(40), 2);
  engine::tick_mode_timer(e);  // the next frame
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(g.mode_seconds, 0);
  EXPECT_EQ(player().crystal_lit(), 0);
  EXPECT_EQ(lamp(2), 2);
}

TEST_F(SwitchesTest, KickbacksFireOnlyWhenArmed) {
  // arm and fire are the trigger colours; skull, candle and outlane are lamp numbers; x is where a
  // fired ball is placed.
  struct Side {
    uint8_t arm, fire;
    int skull, candle, outlane;
    int16_t x;
  };
  for (const Side& s : {Side{201, 200, 8, 10, 48, 9}, Side{203, 202, 9, 11, 49, 273}}) {
    SCOPED_TRACE(testing::Message() << "fire colour " << int(s.fire));
    // Not armed: nothing happens and no cooldown is set.
    ball_at(100, 370, 50, 200);
    g.trigger_cooldown = 0;
    // An unarmed kickback neither moves the ball nor sets a cooldown.
    hit(s.fire);
    EXPECT_EQ(g.ball_moved_by_rule, 0);
    EXPECT_EQ(g.trigger_cooldown, 0);

    hit(s.arm);
    EXPECT_EQ(lamp(s.skull), 2);
    EXPECT_EQ(lamp(s.candle), 3);
    EXPECT_EQ(g.trigger_cooldown, 15);

    g.trigger_cooldown = 0;
    // An armed kickback sends the ball straight up from y 359 at vy -300. It swaps the skull and
    // candle lamps, flashes the outlane lamp for 6 frames and requests sound 7.
    hit(s.fire);
    EXPECT_EQ(g.ball_moved_by_rule, 1);
    EXPECT_EQ(g.cur_x, s.x);
    EXPECT_EQ(g.cur_y, 359);
    EXPECT_EQ(g.cur_vx, 0);
    EXPECT_EQ(g.cur_vy, -300);
    EXPECT_EQ(lamp(s.skull), 3);
    EXPECT_EQ(lamp(s.candle), 2);
    EXPECT_EQ(lamp(s.outlane), 2);
    EXPECT_EQ(g.hit_lamp, s.outlane);
    EXPECT_EQ(g.hit_lamp_frames, 6);
    EXPECT_EQ(g.sound_request, 7);
    EXPECT_EQ(g.trigger_cooldown, 15);
  }
  // Firing disarms each side again.
  EXPECT_EQ(player().kickback_armed_left(), 0);
  EXPECT_EQ(player().kickback_armed_right(), 0);
}

TEST_F(SwitchesTest, AnUnarmedKickbackFeedsFireballForEveryPixelUnderTheBall) {
  g.mode = kModeFireball;
  rules.mode2_total = 1'000'000;
  ball_at(10, 370);  // covers the seven pixels of colour 200 at x 16
  engine::draw_ball_with_overlay(e);
  // Each of the seven pixels adds 100,000: 1,000,000 + 7 × 100,000 = 1,700,000.
  EXPECT_EQ(rules.mode2_total, 1'700'000u);
}

TEST_F(SwitchesTest, RampEntryCollectsALitExtraBallAndLightsTheCrystal) {
  player().extra_ball_lit() = 1;
  engine::lamp_state(g, 1) = 3;
  ball_at(260, 85);
  hit(d::kRampEntryTrigger);
  EXPECT_EQ(rules.ramp_count, 1);
  EXPECT_EQ(player().extra_ball_lit(), 0);
  EXPECT_EQ(lamp(1), 2);
  EXPECT_EQ(g.shoot_again_pending, 1);
  EXPECT_EQ(lamp(44), 3);
  EXPECT_TRUE(showed("EXTRA BALL!", engine::kFontMedium, engine::message_at(1)));
  EXPECT_EQ(g.message_style, 9);
  EXPECT_EQ(g.current_ball_level, 1);
  EXPECT_EQ(player().crystal_lit(), 1);
  EXPECT_EQ(lamp(2), 3);
  EXPECT_EQ(g.trigger_cooldown, 5);

  // Without the extra ball lit only the ramp count, the level and the crystal change.
  g.shoot_again_pending = 0;
  ball_at(260, 85);
  hit(d::kRampEntryTrigger);
  EXPECT_EQ(rules.ramp_count, 2);
  EXPECT_EQ(g.shoot_again_pending, 0);
  // Only the first pass showed a message.
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(SwitchesTest, RampExitsReturnTheBallToTheTableAndTheLeftOneStopsIt) {
  struct Case {
    int16_t x;
    uint8_t level;
    uint8_t cooldown, moved;
  };
  const Case cases[] = {
      {12, 1, 21, 1}, {99, 1, 21, 1}, {100, 1, 21, 0}, {244, 1, 21, 0}, {12, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " level " << int(c.level));
    g.trigger_cooldown = 0;
    ball_at(c.x, 150, 90, 80, c.level);
    hit(d::kRampExitsTrigger);
    EXPECT_EQ(g.current_ball_level, 0);
    EXPECT_EQ(g.trigger_cooldown, c.cooldown);
    EXPECT_EQ(g.ball_moved_by_rule, c.moved);
    if (c.moved) {
      EXPECT_EQ(g.cur_vx, 0);
      EXPECT_EQ(g.cur_vy, 0);
    }
  }
}

TEST_F(SwitchesTest, DispatcherGatesTableOneColoursByLevelAndTilt) {
  struct Case {
    uint8_t colour;
    uint8_t level;
    bool tilted;
    bool runs;
  };
  // A nonzero cooldown marks a handler that ran. 241 runs on level 1 even tilted; 243 runs on
  // level 0 only untilted; 240 runs on level 0 even when tilted; 199 tilted does not run.
  const Case cases[] = {
      {240, 1, false, false}, {243, 1, false, false}, {241, 1, false, true}, {241, 1, true, true},
      {240, 0, true, true},   {243, 0, true, false},  {199, 0, true, false}, {243, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << int(c.colour) << " level " << int(c.level)
                                    << " tilted " << c.tilted);
    g.trigger_cooldown = 0;
    g.tilted = c.tilted;
    ball_at(100, 100, 0, 0, c.level);
    hit(c.colour);
    EXPECT_EQ(g.trigger_cooldown != 0, c.runs);
  }
}

TEST_F(SwitchesTest, ColourTwoFiftyFourIsTheGateRightOfX145AndTheJackpotHoleLeftOfIt) {
  struct Case {
    int16_t x, vx;
    uint8_t moved;
    int16_t out_x, out_vx;
    uint8_t cooldown;
  };
  // A gate ball moving left passes untouched. Otherwise x drops by 2 and vx becomes −(vx + 4): 60
  // → −64, 0 → −4, 10 → −14. At x 10 the jackpot hole keeps x, turns vx 60 into 40 and sets
  // cooldown 15.
  const Case cases[] = {
      {200, -50, 0, 200, -50, 2},  // moving left: passes untouched
      {200, 60, 1, 198, -64, 2},   // moving right: turned back
      {150, 0, 1, 148, -4, 2},    {145, 10, 1, 143, -14, 2},
      {10, 60, 1, 10, 40, 15},  // the jackpot hole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " vx " << c.vx);
    g.trigger_cooldown = 0;
    ball_at(c.x, 140, c.vx, 30);
    hit(d::kJackpotHoleTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, c.moved);
    EXPECT_EQ(g.cur_x, c.out_x);
    EXPECT_EQ(g.cur_vx, c.out_vx);
    EXPECT_EQ(g.trigger_cooldown, c.cooldown);
  }
}

}  // namespace
}  // namespace table1::test
