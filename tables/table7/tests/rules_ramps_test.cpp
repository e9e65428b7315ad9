// The ramp level, the axe, spider and wisp ramps with their tail, the split switch, the blood
// targets, the kicker hook and the dispatcher's gating.
#include <gtest/gtest.h>

#include "engine/ball_drawing.h"
#include "table7_data.h"
#include "tables/table7/tests/rules_fixture.h"

namespace table7::test {
namespace {

namespace style = engine::style;

namespace k = table7_data;

// Fixture whose helpers place slot 0 and fire trigger colours through Table7Test's hit, so each
// test reads as a sequence of shots.
class RampsTest : public Table7Test {
 protected:
  // Every ramp shot starts from a still ball at (150, 100) on level 1. The dispatcher test below
  // shows that ramp colours pass on that level.
  void ramp(uint8_t colour) {
    ball_at(150, 100, 0, 0, 1);
    hit(colour);
  }
  // Shots 1 to `shots` of the ramp, each counted in `text` ("1 OF ...") with its own number.
  void expect_counted(uint8_t colour, int shots, std::string text, uint8_t effect) {
    // The first character of text is overwritten with the digit of shot n, so shots must stay
    // below 10. For example, shot 3 of the axes expects "3 OF 8 AXES FOR EXTRA BALL". Text is
    // taken by value, so the caller's literal stays as written.
    for (int n = 1; n <= shots; ++n) {
      ramp(colour);
      text[0] = char('0' + n);
      EXPECT_TRUE(showing(text, effect)) << n;
    }
  }
  void blood_bank() {
    // Hits the five blood targets kBloodTarget1Trigger to kBloodTarget1Trigger + 4 in order, which
    // completes the bank.
    for (int i = 0; i < 5; ++i) hit(uint8_t(k::kBloodTarget1Trigger + i));
  }
  // A kicker touched by slot 0 at (x, y) through the probe pixel of the fixture's kicker there.
  void kick(int16_t x, int16_t y, int px, int py) {
    // The position is set before the hook runs because it decides bumper against slingshot. In the
    // bumper test, y 201 gives a slingshot, and x 144 or 145 picks its side.
    g.balls.ball_x[0] = x;
    g.balls.ball_y[0] = y;
    // The touched pixel is passed as a row-major index on a 320-wide picture: (105, 65) gives 65 *
    // 320 + 105 = 20905.
    profile.physics.on_kicker_hit(g, uint32_t(py * 320 + px), 1, 0);
  }
};

TEST_F(RampsTest, TheRampLevelIsEnteredAndLeftAndALowExitStopsTheBall) {
  ball_at(100, 150);
  hit(k::kRampExitsTrigger);  // on the table level: nothing
  // A cooldown still at 0 shows that the exit colour did nothing on level 0.
  EXPECT_EQ(g.trigger_cooldown, 0);
  hit(k::kRampEntriesTrigger);
  EXPECT_EQ(g.current_ball_level, 1);
  // Entering sets only a one-frame cooldown and moves the ball to level 1.
  EXPECT_EQ(g.trigger_cooldown, 1);
  ball_at(100, 199, 50, -70, 1);
  hit(k::kRampExitsTrigger);
  EXPECT_EQ(g.current_ball_level, 0);
  EXPECT_EQ(g.ball_moved_by_rule, 0);  // runs on
  // y 200 is the first row that counts as a low exit. There the ball is stopped, its speed zeroed,
  // its y held at 200, and the move flagged as made by a rule; y 199 only leaves the ramp.
  ball_at(100, 200, 50, -70, 1);
  hit(k::kRampExitsTrigger);
  EXPECT_EQ(g.ball_moved_by_rule, 1);
  EXPECT_EQ(g.cur_vx, 0);
  EXPECT_EQ(g.cur_vy, 0);
  EXPECT_EQ(g.cur_y, 200);
}

TEST_F(RampsTest, EightAxesLightTheExtraBallAndThenPayHalfAMillion) {
  expect_counted(k::kAxeRampTrigger, 7, "1 OF 8 AXES FOR EXTRA BALL", style::kSlideLeft);
  // After the seventh counted axe, the shot has requested sound 8 and a 15-frame cooldown.
  EXPECT_EQ(g.sound_request, 8);
  EXPECT_EQ(g.trigger_cooldown, 15);
  // The eighth axe lights the extra ball: shoot-again is pending, the lamp pulses and the count
  // resets to 0.
  ramp(k::kAxeRampTrigger);
  EXPECT_TRUE(showing("EXTRA BALL!!!!", style::kSlideLeft));
  EXPECT_EQ(g.shoot_again_pending, 1);
  EXPECT_EQ(lamp(table7_data::kExtraBallLamp), kPulse);
  EXPECT_EQ(player().axe_count(), 0);
  // Once the extra ball has been given, further axe shots pay 500,000 and the count stays 0.
  ramp(k::kAxeRampTrigger);
  EXPECT_TRUE(showing("FIVE HUNDRED THOUSAND", style::kSlideLeft));
  EXPECT_EQ(score(), 500'000u);
  EXPECT_EQ(player().axe_count(), 0);
}

TEST_F(RampsTest, TheSplitRightHalfLeadsThroughTheSpiderToTenMillionAtAnyRamp) {
  // Three ramps light the right half first.
  ramp(k::kAxeRampTrigger);
  ramp(k::kSpiderRampTrigger);
  EXPECT_EQ(lamp(table7_data::kSplitRightLamp), kOff);
  ramp(k::kWispRampTrigger);
  // Three different ramps light the right half of the split.
  EXPECT_EQ(player().split_right_lit(), 1);
  EXPECT_EQ(lamp(table7_data::kSplitRightLamp), kPulse);
  EXPECT_EQ(lamp(table7_data::kSplitLeftLamp), kOff);
  // Lighting the right half clears all three ramp_made flags, so the next set starts from none.
  for (int ramp_n = 0; ramp_n < 3; ++ramp_n) EXPECT_EQ(player().ramp_made(ramp_n), 0);

  // x 147 reaches the right half of the split switch; the split-left test uses x 140.
  ball_at(147, 200);
  hit(k::kSplitSwitchTrigger);
  EXPECT_EQ(g.sound_request, 10);
  EXPECT_EQ(player().axe_count(), kSpiderNext);
  EXPECT_EQ(lamp(table7_data::kSpiderNextLamp), kPulse);
  EXPECT_EQ(lamp(table7_data::kSplitRightLamp), kOff);

  // From here, the axe shot adds 1,000,000 and lights the spider, the spider shot lights any ramp,
  // and the wisp shot adds 10,000,000.
  const uint32_t before = score();
  ramp(k::kAxeRampTrigger);
  EXPECT_TRUE(showing("SPIDER IS NOW LIT", style::kRise));
  EXPECT_EQ(score(), before + 1'000'000);
  EXPECT_EQ(player().spider_lit(), 1);
  EXPECT_EQ(lamp(table7_data::kSpiderLamp), kPulse);
  EXPECT_EQ(lamp(table7_data::kSpiderNextLamp), kOff);
  ramp(k::kSpiderRampTrigger);
  EXPECT_TRUE(showing("HIT ANY RAMP FOR 10 MIL", style::kSlideRight));
  EXPECT_EQ(player().any_ramp_lit(), 1);
  EXPECT_EQ(player().jackpot_parts(), kAnyRampPart);
  EXPECT_EQ(lamp(table7_data::kSpiderLamp), kOff);

  // Any ramp: the axe or wisp shot is made a spider shot too.
  for (int ramp_n = 0; ramp_n < 3; ++ramp_n) player().ramp_made(ramp_n) = 0;
  ramp(k::kWispRampTrigger);
  EXPECT_TRUE(showing("TEN MILLION POINTS", style::kRise));
  EXPECT_EQ(g.sound_request, 7);
  // The two awards add up: 1,000,000 for lighting the spider plus 10,000,000 for the any-ramp shot
  // gives before + 11,000,000.
  EXPECT_EQ(score(), before + 11'000'000);
  EXPECT_EQ(player().any_ramp_lit(), 0);
  EXPECT_EQ(player().wisp_count(), 1);  // from the first set
  EXPECT_EQ(player().ramp_made(kAxeRamp), 0);
  EXPECT_EQ(player().ramp_made(kSpiderRamp), 1);
  EXPECT_EQ(player().ramp_made(kWispRamp), 1);
}

TEST_F(RampsTest, AnUnlitSpiderRaisesTheBumperValue) {
  ramp(k::kSpiderRampTrigger);
  // One unlit spider shot leaves the bumper value at 31,000, and the new value is shown.
  EXPECT_EQ(player().bumper_value(), 31'000u);
  EXPECT_TRUE(showing("BUMPER VALUE IS NOW 31000", style::kSlideRight));
  player().bumper_value() = 99'970'000;  // unpadded: 29 characters, still shown
  // 99,970,000 plus the 30,000 step reaches 100,000,000. The message shows that number in full
  // rather than cutting it.
  ramp(k::kSpiderRampTrigger);
  EXPECT_TRUE(showing("BUMPER VALUE IS NOW 100000000", style::kSlideRight));
}

TEST_F(RampsTest, TheSplitLeftHalfPaysSlimeOnItsSecondHitAfterItIsLit) {
  ball_at(140, 200);
  hit(k::kSplitSwitchTrigger);  // unlit: only the sound
  EXPECT_EQ(g.sound_request, 10);
  EXPECT_EQ(g.trigger_cooldown, 15);
  EXPECT_EQ(player().split_left_count(), 0);
  // Six ramps: right half, then left half.
  for (int set = 0; set < 2; ++set)
    for (const uint8_t colour : {k::kAxeRampTrigger, k::kSpiderRampTrigger, k::kWispRampTrigger})
      ramp(colour);
  // The second set of three ramps lights the left half at count 1 and clears the right half.
  EXPECT_EQ(player().split_left_count(), 1);
  EXPECT_EQ(lamp(table7_data::kSplitLeftLamp), kPulse);
  EXPECT_EQ(player().split_right_lit(), 0);
  ball_at(140, 200);
  hit(k::kSplitSwitchTrigger);
  EXPECT_EQ(player().split_left_count(), 2);
  // A switch hit at count 2 pays the award. The count returns to 0, the lamp goes off, ladder step
  // 2 pulses and the right lane is armed.
  hit(k::kSplitSwitchTrigger);
  EXPECT_EQ(player().split_left_count(), 0);
  EXPECT_EQ(lamp(table7_data::kSplitLeftLamp), kOff);
  EXPECT_EQ(lamp(table7_data::kLadderStep2Lamp), kPulse);
  EXPECT_EQ(player().ladder_step(), 2);
  EXPECT_EQ(player().right_lane_armed(), 1);
}

TEST_F(RampsTest, FiveWispsLightTheRightGhostPathWhichThenPaysHalfAMillion) {
  expect_counted(k::kWispRampTrigger, 4, "1 OF 5 WISPS TO LIGHT GHOST", style::kSlideRight);
  EXPECT_EQ(g.sound_request, 9);
  player().left_lane_award() = kJackpotAward;  // replaced by the path
  // The fifth wisp lights the path in place of the jackpot award. It arms the left lane, pulses
  // the path lamp and resets the count.
  ramp(k::kWispRampTrigger);
  EXPECT_TRUE(showing("RIGHT GHOST PATH NOW LIT", style::kSlideLeft));
  EXPECT_EQ(player().left_lane_award(), kRightGhostPathAward);
  EXPECT_EQ(player().left_lane_armed(), 1);
  EXPECT_EQ(lamp(table7_data::kRightGhostPathLamp), kPulse);
  EXPECT_EQ(player().wisp_count(), 0);
  // While the path is armed, wisp shots pay 500,000 and are not counted.
  ramp(k::kWispRampTrigger);
  EXPECT_TRUE(showing("FIVE HUNDRED THOUSAND", style::kSlideLeft));
  EXPECT_EQ(score(), 500'000u);
  EXPECT_EQ(player().wisp_count(), 0);

  // Once the path is collected, wisps count again.
  player().left_lane_armed() = 0;
  ramp(k::kWispRampTrigger);
  EXPECT_EQ(player().wisp_count(), 1);
  EXPECT_EQ(score(), 500'000u);
}

TEST_F(RampsTest, WispsCollectPoisonAndBloodAndTheThreePartsLightTheJackpot) {
  // With the wisp count forced to kPoisonLit and the poison lamp pulsing, the next wisp collects
  // poison for 750,000 and resets the count.
  player().wisp_count() = kPoisonLit;
  set_lamp(g, table7_data::kPoisonLamp, kPulse);
  ramp(k::kWispRampTrigger);
  EXPECT_TRUE(showing("POISON = 750,000", style::kRise));
  EXPECT_EQ(score(), 750'000u);
  EXPECT_EQ(lamp(table7_data::kPoisonLamp), kOff);
  EXPECT_EQ(player().wisp_count(), 0);

  player().wisp_count() = kBloodLit;
  // Two jackpot parts are preset, so the blood award of this shot supplies the last one.
  player().jackpot_parts() = kAnyRampPart | kSlimePart;
  set_lamp(g, table7_data::kBloodLamp, kPulse);
  ramp(k::kWispRampTrigger);
  EXPECT_TRUE(showing("BLOOD TARGETS= 10MIL", style::kRise));
  EXPECT_EQ(player().blood_lit(), 1);
  EXPECT_EQ(lamp(table7_data::kBloodLamp), kOff);
  // The tail of the same shot lights the jackpot.
  EXPECT_EQ(player().jackpot_parts(), 0);
  EXPECT_EQ(lamp(table7_data::kJackpotLamp), kPulse);
  EXPECT_EQ(player().left_lane_award(), kJackpotAward);
  EXPECT_EQ(player().left_lane_armed(), 1);
}

TEST_F(RampsTest, ABloodBankPaysAMillionAndElevenWithBloodLit) {
  // A single target scores 10,000. Its target lamp goes to 2, its to-hit lamp turns off, and the
  // hit requests sound 1 with a 15-frame cooldown.
  hit(k::kBloodTarget1Trigger + 2);
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(lamp(table7_data::kBloodTargetLamp + 2), 2);
  EXPECT_EQ(lamp(table7_data::kBloodToHitLamp + 2), kOff);
  EXPECT_EQ(g.sound_request, 1);
  EXPECT_EQ(g.trigger_cooldown, 15);
  g.sound_request = -1;
  hit(k::kBloodTarget1Trigger + 2);  // hit already
  // A repeat hit only sets a one-frame cooldown. It plays no sound and scores nothing.
  EXPECT_EQ(g.trigger_cooldown, 1);
  EXPECT_EQ(g.sound_request, -1);
  EXPECT_EQ(score(), 10'000u);

  for (const uint8_t blood_lit : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "blood lit " << int(blood_lit));
    player().blood_lit() = blood_lit;
    g.message_style = 0;
    const uint32_t before = score();
    const uint16_t count = ghost_count();
    blood_bank();
    // On the first pass, blood is unlit and one target is already hit: 1,000,000 + 40,000 - 10,000
    // = 1,030,000. On the second pass, blood is lit: 11,000,000 + 50,000 - 10,000 = 11,040,000.
    EXPECT_EQ(score() - before, (blood_lit ? 11'000'000u : 1'000'000u) +
                                    (before == 10'000u ? 40'000u : 50'000u) - 10'000u);
    // Each completed bank adds one ghost. It also clears blood_lit and every target hit, and
    // resets every target and to-hit lamp.
    EXPECT_EQ(ghost_count(), count + 1);
    EXPECT_EQ(player().blood_lit(), 0);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(player().blood_hit(i), 0);
      EXPECT_EQ(lamp(table7_data::kBloodTargetLamp + i), 1);
      EXPECT_EQ(lamp(table7_data::kBloodToHitLamp + i), kPulse);
    }
    EXPECT_EQ(showing("TEN MILLION POINTS", style::kRise), blood_lit == 1);
    EXPECT_EQ(g.trigger_cooldown, 15);
  }
}

TEST_F(RampsTest, BumpersScoreTheirValueAndSlingshotsKickHarder) {
  // Probe (105, 65) is a bumper. It gives kick strength 4, kicker cooldown 3, sound 0, a one-frame
  // flash of lamp 1 and the 1,000 bumper value.
  kick(100, 55, 105, 65);
  EXPECT_EQ(g.bumper_kick, 4);
  EXPECT_EQ(g.substep.kicker_cooldown, 3);
  EXPECT_EQ(g.sound_request, 0);
  EXPECT_EQ(lamp(1), 2);
  EXPECT_EQ(g.hit_lamp, 1);
  EXPECT_EQ(g.hit_lamp_frames, 1);
  EXPECT_EQ(score(), 1'000u);
  EXPECT_EQ(g.score_redraw, 1);

  kick(200, 200, 205, 65);  // y 200 is still the bumpers'
  EXPECT_EQ(lamp(4), 2);
  EXPECT_EQ(lamp(1), 1);  // the pending flash ended first
  EXPECT_EQ(score(), 2'000u);

  struct Case {
    int16_t x;
    int lamp_n;
  };
  for (const Case c :
       {Case{144, table7_data::kLeftSlingshotLamp}, Case{145, table7_data::kRightSlingshotLamp}}) {
    g.score_redraw = 0;
    // At y 201 with probe (45, 310), the hook kicks as a slingshot: strength 9, sound 2 and a
    // five-frame flash of the side's lamp. It adds no score and no score redraw.
    kick(c.x, 201, 45, 310);
    EXPECT_EQ(g.bumper_kick, 9);
    EXPECT_EQ(g.sound_request, 2);
    EXPECT_EQ(lamp(c.lamp_n), 2);
    EXPECT_EQ(g.hit_lamp, c.lamp_n);
    EXPECT_EQ(g.hit_lamp_frames, 5);
    EXPECT_EQ(score(), 2'000u);
    EXPECT_EQ(g.score_redraw, 0);
  }

  // Tilted, the hook changes nothing. The counters are zeroed and the sound set to -1 beforehand
  // so that any write would show.
  g.tilted = 1;
  g.bumper_kick = 0;
  g.substep.kicker_cooldown = 0;
  g.sound_request = -1;
  kick(100, 55, 105, 65);
  EXPECT_EQ(g.bumper_kick, 0);
  EXPECT_EQ(g.substep.kicker_cooldown, 0);
  EXPECT_EQ(g.sound_request, -1);
  EXPECT_EQ(score(), 2'000u);
}

TEST_F(RampsTest, TheDispatcherPassesRampColoursOnTheRampAndOnlyTheEntryWhenTilted) {
  struct Case {
    uint8_t colour;
    uint8_t level, tilted;
    bool runs;
  };
  // On level 1, the axe ramp runs tilted or not and the exit runs tilted; the other colours do
  // not. On level 0 tilted, the ramp entry runs while the blood target and top lane do not. 0xFF
  // and 0xCA never run.
  const Case cases[] = {
      {k::kAxeRampTrigger, 1, 0, true},
      {k::kAxeRampTrigger, 1, 1, true},
      {k::kRampExitsTrigger, 1, 1, true},
      {k::kSplitSwitchTrigger, 1, 0, false},
      {k::kTopLane1Trigger, 1, 0, false},
      {k::kBloodTarget1Trigger, 1, 0, false},
      {k::kRampEntriesTrigger, 0, 1, true},
      {k::kBloodTarget1Trigger, 0, 1, false},
      {k::kAxeRampTrigger, 0, 0, true},
      {k::kTopLane1Trigger, 0, 1, false},
      {0xFF, 0, 0, false},
      {0xCA, 0, 0, false},
  };
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.colour) << " level " << int(c.level)
                                    << " tilted " << int(c.tilted));
    g.tilted = c.tilted;
    ball_at(100, 150, 0, 0, c.level);
    hit(c.colour);
    // A nonzero trigger cooldown is the sign that a handler ran.
    EXPECT_EQ(g.trigger_cooldown != 0, c.runs);
  }
}

TEST_F(RampsTest, OverlayColoursNeverDispatch) {
  // With the whole picture in 0xB5, drawing the ball changes neither the cooldown nor the level.
  picture.assign(picture.size(), 0xB5);
  ball_at(100, 150);
  engine::draw_ball_with_overlay(e);
  EXPECT_EQ(g.trigger_cooldown, 0);
  EXPECT_EQ(g.current_ball_level, 0);
  // With the picture in 0xF0, the same draw raises the level to 1, so this draw path does act on
  // rule colours.
  std::fill(picture.begin(), picture.end(), 0xF0);
  engine::draw_ball_with_overlay(e);
  EXPECT_EQ(g.current_ball_level, 1);
}

}  // namespace
}  // namespace table7::test
