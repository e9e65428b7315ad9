// table6's kicker hook and its trigger handlers on the fixture table: awards, lamps, the ball's
// moves, cooldowns and the rates of their sounds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/main_loop_steps.h"
#include "engine/rate_sound.h"
#include "table6_data.h"
#include "tables/table6/tests/rules_fixture.h"

namespace table6::test {
namespace {

namespace d = table6_data;

using KickerTest = Table6Test;

// The cases pin down the boundaries: a ball at y 275 is a bumper and one at y 276 is a slingshot.
// A slingshot at x 139 flashes lamp 8, while one at x 140 flashes lamp 9.
TEST_F(KickerTest, BumpersAndSlingshotsSplitByTheBallsPlace) {
  struct Case {
    int16_t x, y;
    bool red_on, tilted;
    uint32_t award;
    int16_t sound;
    int flashed_lamp;  // 0 none
    uint8_t lit_lane;  // after it, from lane 1
  };
  const Case cases[] = {
      {80, 130, false, false, 0, 0, 0, 1},   // a bumper before the scoop: a bounce only
      {80, 275, true, false, 100, 0, 0, 1},  // the lowest bumper row, lit
      {12, 225, true, false, 100, 0, 0, 1},  // a yellow bumper scores as a red one
      {60, 276, true, false, 0, 2, 8, 2},    // the left slingshot
      {139, 320, false, false, 0, 2, 8, 2},
      {140, 320, false, false, 0, 2, 9, 2},  // the right slingshot
      {80, 130, true, true, 0, -1, 0, 1},    // tilted: nothing at all
      {200, 320, false, true, 0, -1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.tilted ? " tilted" : ""));
    // Each case starts from a zero score, lane 1 lit, no pending sound, kick or flash, and both
    // slingshot lamps unlit, so no case depends on the one before it.
    engine::set_player_score(g, 0);
    player().lit_lane() = 1;
    player().red_bumpers_on() = c.red_on;
    g.tilted = c.tilted;
    g.sound_request = engine::kNoSound;
    g.bumper_kick = 0;
    g.hit_lamp = 0;
    set_lamps(g, 8, 9, kUnlit);
    kick(c.x, c.y);
    EXPECT_EQ(score(), c.award);
    // Only a paying hit asks for a redraw. The flag is cleared here so the next case starts
    // without one.
    EXPECT_EQ(g.score_redraw, c.award != 0);
    g.score_redraw = 0;
    // A bumper asks for sound 0 and a slingshot for sound 2. A tilted kick leaves the request at
    // kNoSound, which the tilted cases expect to read as -1.
    EXPECT_EQ(g.sound_request, c.sound);
    // Every untilted kick, bumper or slingshot, sets a kick of 6 and a trigger cooldown of 4. A
    // tilted kick sets neither.
    EXPECT_EQ(g.bumper_kick, c.tilted ? 0 : 6);
    EXPECT_EQ(g.trigger_cooldown, c.tilted ? 0 : 4);
    EXPECT_EQ(g.hit_lamp, c.flashed_lamp);
    if (c.flashed_lamp != 0) {
      EXPECT_EQ(lamp(c.flashed_lamp), kLit);
      EXPECT_EQ(g.hit_lamp_frames, 4);
    }
    // A slingshot moves the lit lane on by one (1 to 2), while a bumper leaves it where it is.
    EXPECT_EQ(player().lit_lane(), c.lit_lane);
  }
}

// From lane 4 the slingshot wraps to lane 1. Lamps 67-68 then pulse and 69-74 go to the
// palette-off state, and the sword point pays 100 times lane 1.
TEST_F(KickerTest, ASlingshotWithLaneFourLitLightsLaneOneWhichPays100) {
  player().lit_lane() = 4;
  kick(240, 320);
  EXPECT_EQ(player().lit_lane(), 1);
  for (int l = 67; l <= 74; ++l) EXPECT_EQ(lamp(l), l <= 68 ? kPulsing : kPaletteOff) << l;
  hit(d::kSwordPointTrigger);
  EXPECT_EQ(score(), 100u);
}

// Only one slingshot lamp flashes at a time: the right kick's lamp 9 takes over hit_lamp, and lamp
// 8 returns to unlit.
TEST_F(KickerTest, ASecondSlingshotFlashPutsTheFirstLampOut) {
  kick(60, 320);
  kick(240, 320);
  EXPECT_EQ(lamp(8), kUnlit);
  EXPECT_EQ(lamp(9), kLit);
  EXPECT_EQ(g.hit_lamp, 9);
}

// Each hit on the scoop trigger is one frame of the hold: the ball stays at zero speed with a
// cooldown of 1, so the trigger fires again on the next frame. Frame 5 lights the red bumpers and
// lamp 2. Frame 49 moves the ball to (260, 136) with speed (15, 80), lights lamp 1 and sets
// cooldown 15.
TEST_F(KickerTest, TheScoopLightsTheRedBumpersOnItsFifthFrameAndEjectsOnThe49th) {
  ball_at(262, 130, 40, 30);
  int frame = 0;
  while (true) {
    g.ball_moved_by_rule = 0;
    hit(d::kScoopTrigger);
    ++frame;
    ASSERT_EQ(g.ball_moved_by_rule, 1);
    EXPECT_EQ(player().red_bumpers_on(), frame >= 5 ? 1 : 0) << frame;
    EXPECT_EQ(lamp(2), frame >= 5 ? kLit : 0) << frame;
    // x 260 marks the eject frame and ends the loop.
    if (g.cur_x == 260) break;
    EXPECT_EQ(lamp(1), kUnlit);
    EXPECT_EQ(g.cur_vx, 0);
    EXPECT_EQ(g.cur_vy, 0);
    EXPECT_EQ(g.trigger_cooldown, 1);
    // Stops the loop if the scoop never ejects.
    ASSERT_LT(frame, 100);
  }
  EXPECT_EQ(frame, 49);
  EXPECT_EQ(g.cur_y, 136);
  EXPECT_EQ(g.cur_vx, 15);
  EXPECT_EQ(g.cur_vy, 80);
  EXPECT_EQ(lamp(1), kLit);
  EXPECT_EQ(g.trigger_cooldown, 15);
  EXPECT_EQ(rules.scoop_hold, 0);
  // The scoop itself pays nothing. The 100 that follows comes from a bumper, now that the red
  // bumpers are lit.
  EXPECT_EQ(score(), 0u);
  kick(224, 160);
  EXPECT_EQ(score(), 100u) << "the bumpers score once the scoop is made";
}

// Only the catch frame makes a sound. The second hit, on a ball already held, leaves the cleared
// one-shot effect at 0.
TEST_F(KickerTest, TheScoopCatchPlaysItsSoundAt11000Once) {
  ball_at(262, 130);
  hit(d::kScoopTrigger);
  EXPECT_EQ(g.rate_sound.one_shot_effect, 7);
  EXPECT_EQ(g.rate_sound.playback_rate, 11000);
  g.rate_sound.one_shot_effect = 0;
  hit(d::kScoopTrigger);
  EXPECT_EQ(g.rate_sound.one_shot_effect, 0);
}

using SwitchTest = Table6Test;

// Ring 1 is hit twice, and the repeat still pays 50. The hit that completes all five pays 10,000
// instead of 50 (250 + 10,000 = 10,250). It plays no sound, turns lamps 75-79 to palette off and
// clears ring_hits for the next set.
TEST_F(SwitchTest, RingsScore50UntilTheSetIsCompleteFor10000) {
  const uint8_t rings[] = {1, 1, 2, 3, 4, 5};
  const uint32_t scores[] = {50, 100, 150, 200, 250, 10'250};
  for (size_t i = 0; i < std::size(rings); ++i) {
    g.rate_sound.one_shot_effect = 0;
    // Rings 1-5 are consecutive colours starting at kRing1Trigger.
    hit(uint8_t(d::kRing1Trigger + rings[i] - 1));
    EXPECT_EQ(score(), scores[i]) << i;
    EXPECT_EQ(g.trigger_cooldown, 15);
    if (i + 1 < std::size(rings)) {
      EXPECT_EQ(lamp(74 + rings[i]), kPulsing);
      EXPECT_EQ(g.rate_sound.one_shot_effect, 7);
      EXPECT_EQ(g.rate_sound.playback_rate, 24000);
    }
  }
  EXPECT_EQ(g.rate_sound.one_shot_effect, 0) << "the completed set plays no sound";
  for (int l = 75; l <= 79; ++l) EXPECT_EQ(lamp(l), kPaletteOff) << l;
  for (uint8_t hit_ring : rules.ring_hits) EXPECT_EQ(hit_ring, 0);
}

// The payout climbs 50, 75, 100 and then stays at 100, giving totals of 50, 125, 225 and 325.
// Lamps 80-82 fill in with the next one pulsing, and from the second hit on the lamps no longer
// change.
TEST_F(SwitchTest, TheLeftLanePays50Then75Then100) {
  struct Step {
    uint32_t score;
    uint8_t lamps[3];
  };
  const Step steps[] = {{50, {kPaletteOn, kPulsing, kPaletteOff}},
                        {125, {kPaletteOn, kPaletteOn, kPulsing}},
                        {225, {kPaletteOn, kPaletteOn, kPulsing}},
                        {325, {kPaletteOn, kPaletteOn, kPulsing}}};
  for (const Step& s : steps) {
    hit(d::kLeftLaneTrigger);
    EXPECT_EQ(score(), s.score);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(lamp(80 + i), s.lamps[i]) << s.score << " lamp " << 80 + i;
    EXPECT_EQ(g.rate_sound.playback_rate, 5000);
    EXPECT_EQ(g.trigger_cooldown, 15);
  }
}

// The sword point pays 100 per lit lane (lane 3 pays 300). It also starts sweep 0 at rate 10000
// with effect 7 and no end effect.
TEST_F(SwitchTest, SwordLanesPayTheLitLaneAndStartTheRisingSweep) {
  for (uint8_t lane = 1; lane <= 4; ++lane) {
    engine::set_player_score(g, 0);
    player().lit_lane() = lane;
    hit(d::kSwordPointTrigger);
    EXPECT_EQ(score(), 100u * lane);
    EXPECT_EQ(g.rate_sound.playback_rate, 10000);
    EXPECT_EQ(g.rate_sound.sweeps[0].counter, 1);
    EXPECT_EQ(g.rate_sound.sweeps[0].effect, 7);
    EXPECT_EQ(g.rate_sound.sweeps[0].end_effect, 0);
  }
}

TEST_F(SwitchTest, TheYellowSwitchLightsTheYellowBumpersWithoutScore) {
  hit(d::kYellowSwitchTrigger);
  EXPECT_EQ(player().yellow_bumpers_on(), 1);
  EXPECT_EQ(lamp(6), kLit);
  EXPECT_EQ(lamp(7), kLit);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(g.rate_sound.playback_rate, 4000);
  EXPECT_EQ(g.rate_sound.one_shot_effect, 7);
  kick(12, 225);
  EXPECT_EQ(score(), 0u) << "only the red bumpers' light makes a bumper score";
}

// 65,000 plus 1,000 crosses 65,535, so this checks a sum that carries past 16 bits. Both outlanes
// share the award, the rate of 8000 and sweep 1.
TEST_F(SwitchTest, OutlanesPay1000WithACarryAndStartTheFallingSweep) {
  for (const uint8_t colour : {d::kLeftOutlaneTrigger, d::kRightOutlaneTrigger}) {
    set_score(65'000);
    hit(colour);
    EXPECT_EQ(score(), 66'000u);
    EXPECT_EQ(g.rate_sound.playback_rate, 8000);
    EXPECT_EQ(g.rate_sound.sweeps[1].counter, 1);
    EXPECT_EQ(g.trigger_cooldown, 15);
  }
}

// A ball moving right or standing still is turned back: vx is negated and x steps from 255 to 254.
// A ball moving left passes untouched. All three cases set cooldown 3.
TEST_F(SwitchTest, TheGateTurnsBackABallMovingRightAndLetsOneMovingLeftPass) {
  struct Case {
    int16_t vx;
    bool moved;
    int16_t vx_after, x_after;
  };
  for (const Case c :
       {Case{40, true, -40, 254}, Case{0, true, 0, 254}, Case{-40, false, -40, 255}}) {
    ball_at(255, 50, c.vx, -100);
    g.ball_moved_by_rule = 0;
    hit(d::kOneWayGateTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, c.moved) << c.vx;
    EXPECT_EQ(g.cur_vx, c.vx_after) << c.vx;
    EXPECT_EQ(g.cur_x, c.x_after) << c.vx;
    EXPECT_EQ(g.trigger_cooldown, 3);
  }
}

// Hits every colour from the scoop to the gate in turn. With the tilt set, none of them scores,
// moves the ball, holds the scoop, sets a cooldown or plays a sound.
TEST_F(SwitchTest, NothingIsDispatchedWhileTilted) {
  g.tilted = 1;
  ball_at(262, 130, 40, 0);
  for (int colour = d::kScoopTrigger; colour <= d::kOneWayGateTrigger; ++colour)
    hit(uint8_t(colour));
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(g.ball_moved_by_rule, 0);
  EXPECT_EQ(g.trigger_cooldown, 0);
  EXPECT_EQ(rules.scoop_hold, 0);
  EXPECT_EQ(g.rate_sound.one_shot_effect, 0);
}

// The sound step of each frame, the rate after it.
std::vector<uint16_t> rates(engine::Engine& e, int frames) {
  // There is one entry per call of step_sound_queue, so out[f] is the rate after frame f + 1.
  std::vector<uint16_t> out;
  for (int f = 0; f < frames; ++f) {
    engine::step_sound_queue(e);
    out.push_back(e.g.rate_sound.playback_rate);
  }
  return out;
}

// After eight frames the sword sweep has risen from 10000 to 12000. A ring hit then jumps the rate
// to its own 24000, and the sweep keeps rising from there: 26000 by the eighth frame. Reaching
// 28000 ends the sweep and leaves the rate at 11000.
TEST_F(SwitchTest, ARingDuringTheSwordSweepRaisesItsRateAndTheSweepGoesOnFromThere) {
  hit(d::kSwordPointTrigger);
  EXPECT_EQ(rates(e, 8).back(), 12000);
  hit(d::kRing1Trigger);
  const std::vector<uint16_t> r = rates(e, 16);
  EXPECT_EQ(r[0], 24000);
  EXPECT_EQ(r[7], 26000);
  EXPECT_EQ(r[15], 11000) << "28000 ends the sweep";
  EXPECT_FALSE(engine::rate_sweep_running(g));
}

// With sound_fx_on set, requests go to speaker_request. The flipper's sound 4, asked for during
// the outlane's falling sweep, is cleared without reaching the speaker. The sweep falls from 8000
// through 7000 and 5000 until 4000 ends it; after that, sound 4 and the yellow switch's effect 7
// both reach the speaker.
TEST_F(SwitchTest, WithoutTheDriverTheSoundsGoToTheSpeakerAndTheFlipperWaitsForTheSweep) {
  g.sound_fx_on = 1;
  hit(d::kLeftOutlaneTrigger);
  g.sound_request = 4;
  rates(e, 1);
  EXPECT_EQ(g.speaker_request, engine::kNoSound) << "the flipper is dropped during a sweep";
  EXPECT_EQ(g.sound_request, engine::kNoSound);
  const std::vector<uint16_t> r = rates(e, 40);
  EXPECT_EQ(r[6], 7000);  // 8 frames after the start
  EXPECT_EQ(r[22], 5000);
  EXPECT_EQ(r[30], 11000) << "4000 ends the sweep";
  g.sound_request = 4;
  rates(e, 5);
  EXPECT_EQ(g.speaker_request, 4);
  hit(d::kYellowSwitchTrigger);
  rates(e, 1);
  EXPECT_EQ(g.speaker_request, 7);
}

}  // namespace
}  // namespace table6::test
