// The bank of targets, the space station, the return lanes and the fleet.
#include <gtest/gtest.h>

#include <string>

#include "engine/messages.h"
#include "table2_data.h"
#include "tables/table2/tests/rules_fixture.h"

namespace table2::test {
namespace {

namespace d = table2_data;

using engine::kFontLarge;
using engine::kFontMedium;

class TargetsTest : public Table2Test {
 protected:
  void complete_bank() {
    for (uint8_t c = d::kBankTarget1Trigger; c <= d::kBankTarget4Trigger; ++c) {
      // Each hit leaves a cooldown that would swallow the next target, so it is cleared before
      // every hit.
      g.trigger_cooldown = 0;
      hit(c);
    }
  }
};

// An unlit target pays 10,000 and holds further pixels for 15 frames. Hitting a lit target again
// pays nothing with a cooldown of 1.
TEST_F(TargetsTest, ALitTargetGivesNothingAndTheFourthCompletesTheBank) {
  hit(d::kBankTarget2Trigger);
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(g.trigger_cooldown, 15);
  EXPECT_EQ(lamp(6), 2);
  EXPECT_EQ(lamp(10), 2);
  EXPECT_EQ(lamp(40), 1);
  hit(d::kBankTarget2Trigger);
  EXPECT_EQ(score(), 10'000u);
  EXPECT_EQ(g.trigger_cooldown, 1);

  g.trigger_cooldown = 0;
  set_score(0);
  complete_bank();  // three new targets: two at 10,000, the last completes
  EXPECT_EQ(score(), 1'020'000u);
  // After completion every bank_hit flag clears, and lamp groups 5–8, 9–12 and 39–42 move to
  // states 1, 3 and 2.
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(player().bank_hit(t), 0);
    EXPECT_EQ(lamp(5 + t), 1);
    EXPECT_EQ(lamp(9 + t), 3);
    EXPECT_EQ(lamp(39 + t), 2);
  }
}

// A full bank of four new targets pays 3 × 10,000 + 1,000,000 = 1,030,000. The first opens the
// station and the next four raise the multiplier from 2 to 5. A sixth bank at the cap pays
// 1,040,000 and shows nothing.
TEST_F(TargetsTest, CompletionsOpenTheStationThenRaiseTheMultiplierToFive) {
  struct Case {
    uint16_t multiplier_after;
    uint32_t paid;
    const char* text;  // null: no message
    uint8_t font;
  };
  const Case cases[] = {
      {1, 1'030'000, "STATION IS NOW OPEN", kFontMedium},
      {2, 1'030'000, "2X", kFontLarge},
      {3, 1'030'000, "3X", kFontLarge},
      {4, 1'030'000, "4X", kFontLarge},
      {5, 1'030'000, "5X", kFontLarge},
      {5, 1'040'000, nullptr, 0},
  };
  for (const Case& c : cases) {
    const uint32_t before = score();
    const int shown = messages_shown;
    complete_bank();
    EXPECT_EQ(player().bonus_multiplier(), c.multiplier_after);
    EXPECT_EQ(score() - before, c.paid);
    // The next bank starts unlit: its target's further pixels are held off.
    EXPECT_EQ(g.trigger_cooldown, 15);
    if (c.text) {
      EXPECT_TRUE(showing(c.text, c.font, 15)) << c.text;
    } else {
      EXPECT_EQ(messages_shown, shown);
    }
  }
  EXPECT_EQ(player().station_state(), 1);
  EXPECT_EQ(lamp(17), 1);
}

// With the station closed the ball rolls on with no sound. Once open, each shot pays 50,000 and
// throws the ball to x 201. Shots 1–4 count toward the extra ball and shot 5 awards it. Shots 6–12
// count 1 to 7 of 8, shot 13 adds 10,000,000 and shot 14 adds 1,000,000.
TEST_F(TargetsTest, StationShotsClimbToTheExtraBallAndTheWarpBonus) {
  ball_at(280, 135);
  hit(d::kSpaceStationTrigger);  // closed: the ball rolls on
  EXPECT_EQ(g.ball_moved_by_rule, 0);
  EXPECT_EQ(g.sound_request, engine::kNoSound);
  player().station_state() = 1;
  for (int n = 1; n <= 14; ++n) {
    const uint32_t before = score();
    ball_at(280, 135);
    hit(d::kSpaceStationTrigger);
    EXPECT_EQ(g.cur_x, 201);
    EXPECT_EQ(g.cur_vx, 40);
    EXPECT_EQ(g.trigger_cooldown, 15);
    uint32_t paid = 50'000;
    std::string text;
    if (n <= 4) text = std::to_string(n) + " OF 5 FOR EXTRABALL";
    if (n == 5) text = "EXTRA BALL";
    if (n >= 6 && n <= 12) text = std::to_string(n - 5) + " OF 8 FOR WARP BONUS";
    if (n == 13) text = "SPACE STATION WARP - 10 MILL", paid = 10'050'000;
    if (n == 14) text = "SPACE STATION BONUS - 1 MILL", paid = 1'050'000;
    EXPECT_EQ(score() - before, paid) << n;
    EXPECT_TRUE(showing(text, kFontMedium, 15)) << n;
    if (n == 5) {
      EXPECT_EQ(g.shoot_again_pending, 1);
      EXPECT_EQ(lamp(44), 3);
    }
  }
  EXPECT_EQ(r.station_shots, 14);
}

// Station state 2 sets the jackpot to the 100,000,000 cap, returns the state to 1 and clears
// station_count.
TEST_F(TargetsTest, AfterTheShuttleBonusTheStationSetsTheJackpotToMax) {
  player().station_state() = 2;
  hit(d::kSpaceStationTrigger);
  EXPECT_EQ(player().jackpot_value(), 100'000'000u);
  EXPECT_EQ(player().station_state(), 1);
  EXPECT_EQ(player().station_count(), 0);
  EXPECT_TRUE(showing("JACKPOT SET TO MAX", kFontMedium, 15));
}

// An exit hit without its entry does nothing. The left entry lights lamp 25 at 2. The right entry,
// hit while the left lane holds a ball, arms the fleet. The left exit throws the ball to x 201
// with a cooldown of 20 and reopens the left entry.
TEST_F(TargetsTest, ReturnLanesThrowTheBallBackAndTwoOpenLanesArmTheFleet) {
  ball_at(248, 382);
  hit(d::kRightLaneExitTrigger);  // exit without its entry
  EXPECT_EQ(g.ball_moved_by_rule, 0);
  hit(d::kLeftLaneEntryTrigger);  // left entry
  EXPECT_EQ(lamp(25), 2);
  EXPECT_EQ(lamp(27), 1);
  EXPECT_EQ(player().fleet_armed(), 0);
  hit(d::kRightLaneEntryTrigger);  // right entry while the left lane holds a ball
  EXPECT_EQ(player().fleet_armed(), 1);
  EXPECT_EQ(lamp(22), 3);
  hit(d::kLeftLaneExitTrigger);  // left exit
  EXPECT_EQ(g.cur_x, 201);
  EXPECT_EQ(g.trigger_cooldown, 20);
  EXPECT_EQ(lamp(25), 3);
  EXPECT_EQ(lamp(27), 2);
  EXPECT_EQ(player().lane_entry_open(0), 1);

  // The armed fleet pays 3,000,000 once and puts out lamps 32, 33, 34, 29 and 22. A second hit
  // pays nothing but still counts in fleet_hits.
  hit(d::kFleetTargetTrigger);
  EXPECT_EQ(score(), 3'000'000u);
  EXPECT_TRUE(showing("INVADING FLEET BONUS - 3MIL", kFontMedium, 15));
  EXPECT_EQ(player().fleet_armed(), 0);
  for (const int l : {32, 33, 34, 29, 22}) EXPECT_EQ(lamp(l), 1);
  hit(d::kFleetTargetTrigger);
  EXPECT_EQ(score(), 3'000'000u);
  EXPECT_EQ(r.fleet_hits, 2);
}

}  // namespace
}  // namespace table2::test
