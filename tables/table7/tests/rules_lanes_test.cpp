// The top lanes and their flipper rotation, the ladder and poison targets, the ghost lanes with
// the GHOST letters, the award ladder's collections and the left lane's awards.
#include <gtest/gtest.h>

#include "table7_data.h"
#include "tables/table7/lanes.h"
#include "tables/table7/tests/rules_fixture.h"

namespace table7::test {
namespace {

using engine::kFontLarge;
namespace style = engine::style;

namespace k = table7_data;

class LanesTest : public Table7Test {
 protected:
  void all_top_lanes() {
    // Hits the four consecutive top-lane triggers, kTopLane1Trigger to kTopLane1Trigger + 3, once
    // each.
    for (int k = 0; k < 4; ++k) hit(uint8_t(k::kTopLane1Trigger + k));
  }
  // The ladder target lit by two completed top-lane sets (poison first), then hit.
  void climb_ladder() {
    // With the toggle at 1, as after a set that lit poison, the set completed next lights the
    // ladder target instead.
    player().top_lane_toggle() = 1;
    all_top_lanes();
    hit(k::kLadderTargetTrigger);
  }
  void frame_keys(bool left, bool right) {
    g.key_left_flipper = left;
    g.key_right_flipper = right;
    // One call stands for one frame: both keys are set before the hook runs once.
    engine::run_hook(profile.flow.loop.after_keys, e);
  }
};

TEST_F(LanesTest, EachTopLaneLightsOnceAndASetLightsPoisonThenLadder) {
  hit(k::kTopLane1Trigger + 1);
  EXPECT_EQ(r.top_lane_flags, (std::array<uint8_t, 4>{2, 1, 2, 2}));
  EXPECT_EQ(lamp(6), kLaneLit);
  EXPECT_EQ(g.sound_request, 9);
  EXPECT_EQ(g.trigger_cooldown, 15);
  // -1 serves as "no request", so the repeat hit below can be seen to ask for no sound.
  g.sound_request = -1;
  const uint32_t before = score();
  hit(k::kTopLane1Trigger + 1);  // lit already
  // A lit lane only sets the short cooldown of 1 and scores nothing.
  EXPECT_EQ(g.trigger_cooldown, 1);
  EXPECT_EQ(g.sound_request, -1);
  EXPECT_EQ(score(), before);

  all_top_lanes();
  EXPECT_EQ(r.top_lane_flags, (std::array<uint8_t, 4>{2, 2, 2, 2}));
  // The four lamps 5-8 go back to unlit once the set completes.
  for (int lamp_n = 5; lamp_n <= 8; ++lamp_n) EXPECT_EQ(lamp(lamp_n), kLaneUnlit);
  EXPECT_EQ(player().poison_target_lit(), 1);
  EXPECT_EQ(lamp(table7_data::kPoisonTargetLamp), kPulse);
  EXPECT_EQ(lamp(table7_data::kLadderTargetLamp), kOff);
  // The second completed set moves the light from the poison target to the ladder target.
  all_top_lanes();
  EXPECT_EQ(player().ladder_target_lit(), 1);
  EXPECT_EQ(player().poison_target_lit(), 0);
  EXPECT_EQ(lamp(table7_data::kPoisonTargetLamp), kOff);
  EXPECT_EQ(lamp(table7_data::kLadderTargetLamp), kPulse);
}

TEST_F(LanesTest, OneFlipperPressTurnsTheLanesOncePlaceTowardLaneOne) {
  r.top_lane_flags = {1, 2, 2, 1};
  frame_keys(true, true);  // both keys in one frame: one turn
  // Each flag moves one place toward lane one and the first wraps to the end: {1,2,2,1} becomes
  // {2,2,1,1}.
  EXPECT_EQ(r.top_lane_flags, (std::array<uint8_t, 4>{2, 2, 1, 1}));
  for (int f = 0; f < 5; ++f) frame_keys(false, true);  // held
  // Held keys do not turn again. A release frame is needed before the next press turns them.
  EXPECT_EQ(r.top_lane_flags, (std::array<uint8_t, 4>{2, 2, 1, 1}));
  // Lamp 5 + i shows flag i: from {2,2,1,1}, lamp 5 is 2 and lamp 7 is 1.
  EXPECT_EQ(lamp(7), 1);
  EXPECT_EQ(lamp(5), 2);
  frame_keys(false, false);
  g.tilted = 1;  // a tilted table still turns them
  frame_keys(true, false);
  EXPECT_EQ(r.top_lane_flags, (std::array<uint8_t, 4>{2, 1, 1, 2}));
  EXPECT_EQ(lamp(8), 2);
}

TEST_F(LanesTest, TheLadderClimbsToGhostMillionsWhichPaysMoreEachTime) {
  hit(k::kLadderTargetTrigger);  // unlit
  EXPECT_EQ(player().ladder_step(), 0);
  EXPECT_EQ(player().right_lane_armed(), 0);

  climb_ladder();
  EXPECT_EQ(player().ladder_step(), 1);
  EXPECT_EQ(lamp(table7_data::kLadderStep1Lamp), kPulse);
  hit(k::kRightGhostLaneTrigger);
  EXPECT_TRUE(showing("10 MILLION ADDED TO JACKPOT", style::kRise));
  // Step 1 is collected at the right ghost lane as 10 million on the jackpot, 40 to 50 million,
  // not on the score.
  EXPECT_EQ(player().jackpot_value(), 50'000'000u);
  EXPECT_EQ(lamp(table7_data::kLadderStep1Lamp), kOff);
  EXPECT_EQ(score(), 0u);

  climb_ladder();
  hit(k::kRightGhostLaneTrigger);
  EXPECT_TRUE(showing("SLIME - 10 MILLION", style::kSlideRight));
  EXPECT_EQ(score(), 10'000'000u);
  // Step 2 scores 10 million and records the slime jackpot part.
  EXPECT_EQ(player().jackpot_parts(), kSlimePart);

  // The third climb and every later one: 5, 10, 15 million, counted across the game.
  uint32_t expected = score();
  // The nth step-3 collection pays 5 million times n: 5, 10, then 15 million, 30 million over the
  // three. The step stays at 3 each time.
  for (uint32_t n = 1; n <= 3; ++n) {
    climb_ladder();
    EXPECT_EQ(player().ladder_step(), 3);
    EXPECT_EQ(lamp(table7_data::kLadderStep3Lamp), kPulse);
    EXPECT_EQ(lamp(table7_data::kLadderStep2Lamp), kOff);
    hit(k::kRightGhostLaneTrigger);
    expected += 5'000'000 * n;
    EXPECT_EQ(score(), expected);
    EXPECT_TRUE(showing("GHOST MILLIONS", style::kRise));
    EXPECT_EQ(lamp(table7_data::kLadderStep3Lamp), kOff);
    EXPECT_EQ(player().right_lane_armed(), 0);
  }
  EXPECT_EQ(r.ghost_millions_count, 3);
}

TEST_F(LanesTest, PoisonTargetLightsPoisonThenBlood) {
  hit(k::kPoisonTargetTrigger);  // unlit
  EXPECT_EQ(player().wisp_count(), 0);
  player().poison_target_lit() = 1;
  player().wisp_count() = 3;
  hit(k::kPoisonTargetTrigger);
  // A lit hit sets the count to kPoisonLit whatever it held, here 3. The next lit hit sets it to
  // kBloodLit.
  EXPECT_EQ(player().wisp_count(), kPoisonLit);
  EXPECT_EQ(lamp(table7_data::kPoisonLamp), kPulse);
  EXPECT_EQ(lamp(table7_data::kBloodLamp), kOff);
  EXPECT_EQ(lamp(table7_data::kPoisonTargetLamp), kOff);
  player().poison_target_lit() = 1;
  hit(k::kPoisonTargetTrigger);
  EXPECT_EQ(player().wisp_count(), kBloodLit);
  EXPECT_EQ(lamp(table7_data::kPoisonLamp), kOff);
  EXPECT_EQ(lamp(table7_data::kBloodLamp), kPulse);
  EXPECT_EQ(g.trigger_cooldown, 15);
}

TEST_F(LanesTest, LettersAreEarnedAtTheOtherLaneAndAWordPaysItsCountInMillions) {
  hit(k::kRightGhostLaneTrigger);
  EXPECT_TRUE(showing("RIGHT GHOST LANE LITES LETTER", style::kRise));
  EXPECT_EQ(player().letter_at_left(), 1);
  // A letter lit at one lane is collected only at the other. Repeating the same lane lights
  // nothing new and scores nothing.
  hit(k::kRightGhostLaneTrigger);  // again: the same letter lit again
  EXPECT_EQ(player().letter_at_left(), 1);
  EXPECT_EQ(score(), 0u);
  hit(k::kLeftGhostLaneTrigger);
  EXPECT_TRUE(showing("SPELL  G H O S T", style::kSlideLeft));
  // Each collected letter pays 60,000, requests sound 11 and adds one to the ghost count.
  EXPECT_EQ(score(), 60'000u);
  EXPECT_EQ(lamp(table7_data::kFirstLetterLamp), kOn);
  EXPECT_EQ(lamp(table7_data::kFirstLetterLamp + 1), kPulse);
  EXPECT_EQ(g.sound_request, 11);
  EXPECT_EQ(ghost_count(), 1);
  EXPECT_EQ(lamp(59), kPulse);

  hit(k::kLeftGhostLaneTrigger);
  EXPECT_TRUE(showing("LEFT GHOST LANE LITES LETTER", style::kSlideRight));
  EXPECT_EQ(player().letter_at_right(), 1);
  hit(k::kRightGhostLaneTrigger);
  EXPECT_EQ(player().letter_index(), 2);

  // Letters 3-5, then a second word: its fifth letter pays 2,000,000.
  uint32_t expected = score();
  for (int letter = 3; letter <= 10; ++letter) {
    hit(k::kLeftGhostLaneTrigger);
    hit(k::kRightGhostLaneTrigger);
    // Each pass collects one letter. The fifth letter completes the first word for 1,000,000, and
    // the tenth completes the second for 2,000,000, so the pay is the completion count in
    // millions.
    expected += letter == 5 ? 1'000'000 : letter == 10 ? 2'000'000 : 60'000;
    EXPECT_EQ(score(), expected) << letter;
    if (letter == 5) {
      EXPECT_TRUE(showing("GHOST BONUS", style::kSlideLeft));
    }
  }
  EXPECT_EQ(player().ghost_completions(), 2);
  EXPECT_EQ(player().letter_index(), 0);
  EXPECT_EQ(lamp(table7_data::kFirstLetterLamp), kPulse);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(lamp(table7_data::kFirstLetterLamp + n), kOff);
  // Ten letters counted; lamps 59-66 show eight.
  EXPECT_EQ(ghost_count(), 10);
  // The count of 10 goes past the eight lamps 59-66. Lamp 66, the last, pulses.
  EXPECT_EQ(lamp(66), kPulse);
}

TEST_F(LanesTest, AnArmedLaneWinsOverItsLetter) {
  player().letter_at_right() = 1;
  player().letter_at_left() = 1;
  player().right_lane_armed() = 1;
  player().ladder_step() = 2;
  hit(k::kRightGhostLaneTrigger);
  // With the right lane armed at ladder step 2, the step pays 10 million and no letter is
  // collected. The lit letter stays for later.
  EXPECT_EQ(player().letter_index(), 0);
  EXPECT_EQ(score(), 10'000'000u);
  EXPECT_EQ(player().letter_at_right(), 1);

  player().left_lane_armed() = 1;
  player().left_lane_award() = kJackpotAward;
  set_lamp(g, table7_data::kJackpotLamp, kPulse);
  hit(k::kLeftGhostLaneTrigger);
  EXPECT_TRUE(showing("JACKPOT!!!", style::kBreakUp, kFontLarge));
  // The jackpot adds its 40 million to the 10 million already scored and keeps its value. Only the
  // arming and the lamp are cleared, and the chosen award stays set.
  EXPECT_EQ(score(), 50'000'000u);
  EXPECT_EQ(player().jackpot_value(), 40'000'000u);
  EXPECT_EQ(lamp(table7_data::kJackpotLamp), kOff);
  EXPECT_EQ(player().left_lane_armed(), 0);
  EXPECT_EQ(player().left_lane_award(), kJackpotAward);
  hit(k::kLeftGhostLaneTrigger);  // disarmed: now the letter
  EXPECT_EQ(player().letter_index(), 1);
}

TEST_F(LanesTest, TheRightGhostPathPaysFiveMillionAtTheLeftLane) {
  player().left_lane_armed() = 1;
  player().left_lane_award() = kRightGhostPathAward;
  set_lamp(g, table7_data::kRightGhostPathLamp, kPulse);
  hit(k::kLeftGhostLaneTrigger);
  EXPECT_TRUE(showing("RIGHT GHOST = MILLION POINTS", style::kRise));
  // This award pays 5,000,000 and clears its lamp and the arming.
  EXPECT_EQ(score(), 5'000'000u);
  EXPECT_EQ(lamp(table7_data::kRightGhostPathLamp), kOff);
  EXPECT_EQ(player().left_lane_armed(), 0);
}

}  // namespace
}  // namespace table7::test
