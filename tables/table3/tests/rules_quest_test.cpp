// The ramps with the quest, the hunts started, timed out and slain, the jackpots and the
// release of the locked balls.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/mode_timer.h"
#include "table3_data.h"
#include "tables/table3/tests/rules_fixture.h"

namespace table3::test {
namespace {

// Adds ramp helpers to Table3Test; each helper drives the real triggers in order, so the rules see
// a full ramp shot rather than a set field.
class QuestTest : public Table3Test {
 protected:
  // A ramp from its entrance (left x 18, right x 213) down to the ramp-made switch.
  void ramp(int16_t entrance_x) {
    // The ball starts below the entrance, moving up (vy -300), so the entrance trigger finds it on
    // its way in.
    ball_at(entrance_x, 122, 0, -300);
    hit(table3_data::kRampEntranceLeftTrigger);  // the right entrance's too
    // The entrance has lifted the ball to level 1, the ramp level; the made switch is then hit
    // with the ball placed on that level.
    EXPECT_EQ(g.current_ball_level, 1);
    ball_at(38, 184, 0, 200, 1);
    hit(table3_data::kRampMadeTrigger);
  }
  // Entrance x 18 is the ship ramp and x 213 is the Pegasus ramp; both end at the same made switch
  // at (38,184).
  void ship_ramp() { ramp(18); }
  void pegasus_ramp() { ramp(213); }
  // Ticks until mode_seconds reaches 0; it would never return if the timer did not count down.
  void run_out_mode() {
    while (g.mode_seconds != 0) engine::run_tick_mode_timer(e);
  }
};

// Four ship shots in a row. Each case gives the caption and the lamps the shot leaves lit and
// blinking. The last two cases are the same because the lair repeats.
TEST_F(QuestTest, ShipRampBuildsTheShipThenRepeatsTheLairUntilTheMinotaurIsSlain) {
  struct Case {
    const char* message;
    int lit, blinking;
  };
  const Case cases[] = {{"YOUR SKY SHIP IS BUILT", 24, 25},
                        {"THE SHIP IS LAUNCHED", 25, 26},
                        {"DISCOVERED MINOTAUR LAIR", 26, 22},
                        {"DISCOVERED MINOTAUR LAIR", 26, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Zeroing the score before each shot makes score() read that one shot's award.
    set_score(0);
    ship_ramp();
    EXPECT_EQ(score(), 1'020'000u);
    EXPECT_TRUE(showing(c.message, kFontMedium, style::kSlideRight, message_at(80)));
    EXPECT_EQ(lamp(c.lit), kLit);
    EXPECT_EQ(lamp(c.blinking), kBlinking);
    EXPECT_EQ(g.trigger_cooldown, 10);
  }
  // Four shots leave the stage at 3, so the repeated lair shot does not advance the quest.
  EXPECT_EQ(player().quest_stage(), 3);
  EXPECT_EQ(rules.ship_ramp_count, 4);
  // Bit 1 is the ship ramp's; the Pegasus test below expects 2 for its ramp.
  EXPECT_EQ(player().ramp_bits(), 1);
}

TEST_F(QuestTest, HuntsStartTimeOutAndAreSlainAtTheSwordHole) {
  struct Hunt {
    uint16_t stage, mode;
    int monster_lamp;
    const char* slain;
    uint32_t award;
  };
  const Hunt hunts[] = {{3, 2, 22, "MINOTAUR IS DEAD", 2'000'000},
                        {4, 3, 34, "CYCLOPS IS DEAD", 5'000'000},
                        {5, 4, 35, "FURIES ARE DEAD", 5'000'000}};
  // Each hunt starts at its own shot: stage 3 at the Minotaur hole, stage 4 at the Pegasus ramp,
  // stage 5 at the lowest ramp exit with the ball on the table level.
  const auto start = [&](const Hunt& h) {
    if (h.stage == 3) {
      ball_at(65, 74);
      hit(table3_data::kMinotaurHoleTrigger);
      for (int i = 0; i < 5; ++i)
        hit(table3_data::kMinotaurHoleTrigger);  // the award comes on the fifth frame
      // Zeroes the hold the hole's hits built up, so the second start() of the same hunt begins
      // from none.
      rules.minotaur_hold = 0;
    } else if (h.stage == 4) {
      pegasus_ramp();
    } else {
      ball_at(16, 208, 0, 100, 0);
      hit(table3_data::kRampExitLowestTrigger);
    }
  };
  for (const Hunt& h : hunts) {
    SCOPED_TRACE(h.slain);
    player().quest_stage() = h.stage;
    start(h);
    EXPECT_EQ(g.mode, h.mode);
    EXPECT_EQ(g.mode_seconds, 20);
    EXPECT_EQ(lamp(table3_data::kHuntLamp), kBlinking);
    EXPECT_EQ(lamp(h.monster_lamp), kUnlit);
    // The countdown shows the mode's caption; its end makes the monster blink again.
    for (int f = 0; f < 60; ++f) engine::run_tick_mode_timer(e);
    EXPECT_EQ(g.mode_seconds, 19);
    run_out_mode();
    EXPECT_EQ(g.mode, 0);
    // A timed-out hunt ends the mode, blinks the monster again and unlights the hunt lamp, so the
    // same stage can start it again.
    EXPECT_EQ(lamp(h.monster_lamp), kBlinking);
    EXPECT_EQ(lamp(table3_data::kHuntLamp), kUnlit);

    // The hunt is restarted, and the ball is put at (15,18) to slay it at the sword hole.
    start(h);
    ball_at(15, 18);
    set_score(0);
    EXPECT_EQ(hold_calls(0xF5), 39);
    // For example, the Minotaur pays 2,000,000 + 20,000 = 2,020,000 from a zero score.
    EXPECT_EQ(score(), 20'000 + h.award);
    EXPECT_EQ(player().quest_stage(), h.stage + 1);
    EXPECT_EQ(g.mode, 0);
    EXPECT_EQ(lamp(table3_data::kHuntLamp), kUnlit);
    // The hole lets the ball go at x 78.
    EXPECT_EQ(g.cur_x, 78);
  }
}

TEST_F(QuestTest, TheModeCaptionCountsTheSecondsDown) {
  player().quest_stage() = 4;
  pegasus_ramp();
  // After one second the caption's counter reads 19, drawn at message_at(15, 3) under the mode's
  // name.
  for (int f = 0; f < 60; ++f) engine::run_tick_mode_timer(e);
  EXPECT_TRUE(showing("KILL CYCLOPS WITH SWORD", kFontMedium, style::kBreakUp, message_at(1),
                      {{"19", true, message_at(15, 3)}}));
}

// At stage 6 the ship ramp only lights the super jackpot. The Pegasus ramp then pays 60,000,000 +
// 20,000, restarts the quest at stage 0 and clears the ship lamps 24–26.
TEST_F(QuestTest, SuperJackpotAfterTheThirdSlayingStartsTheQuestOver) {
  player().quest_stage() = 6;
  set_score(0);
  ship_ramp();
  EXPECT_EQ(score(), 1'020'000u);
  EXPECT_TRUE(showing("PEGASUS = SUPER JACKPOT", kFontMedium, style::kBreakUp, message_at(80)));
  set_score(0);
  pegasus_ramp();
  EXPECT_EQ(score(), 60'020'000u);
  EXPECT_TRUE(showing("SUPER JACKPOT", kFontLarge, style::kBreakUp, message_at(80),
                      {{"60,000,000", true, message_at(100, 80)}}));
  EXPECT_EQ(player().quest_stage(), 0);
  EXPECT_EQ(rules.pegasus_ramp_count, 0);
  for (int l = 24; l <= 26; ++l) EXPECT_EQ(lamp(l), kUnlit);
}

// Outside a mode, Pegasus pays the 1,000,000 its caption names plus 20,000. In the jackpot mode it
// pays 30,000,000 + 20,000 and ends the mode.
TEST_F(QuestTest, PegasusPaysAMillionAndTheJackpotDuringMultiball) {
  set_score(0);
  pegasus_ramp();
  EXPECT_EQ(score(), 1'020'000u);
  EXPECT_TRUE(showing("PEGASUS-1,000,000", kFontLarge, style::kBreakUp, message_at(15)));
  EXPECT_EQ(player().ramp_bits(), 2);

  g.mode = kJackpotMode;
  g.mode_seconds = 12;
  set_score(0);
  pegasus_ramp();
  EXPECT_EQ(score(), 30'020'000u);
  EXPECT_TRUE(showing("JACKPOT", kFontMedium, style::kSnake, message_at(80),
                      {{"30,000,000", true, message_at(100, 80)}}));
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(g.mode_seconds, 0);
}

// A lit jackpot pays 30,000,000 + 20,000 at the ship ramp even while the Minotaur hunt runs, and
// it ends that hunt's countdown.
TEST_F(QuestTest, LitJackpotAtTheShipRampEndsARunningHunt) {
  rules.jackpot_lit = 1;
  g.mode = kMinotaurMode;
  g.mode_seconds = 9;
  set_score(0);
  ship_ramp();
  EXPECT_EQ(score(), 30'020'000u);
  EXPECT_EQ(rules.jackpot_lit, 0);
  EXPECT_EQ(lamp(table3_data::kJackpotLamp), kUnlit);
  EXPECT_EQ(g.mode_seconds, 0);
}

// Slots 0 and 2 are free; slot 1 holds the shot ball. Both locked balls come back on level 0: one
// at (78,69), the other at x 235 moving right at 180. Then locked_balls drops to 0.
TEST_F(QuestTest, BothLockedBallsComeBackIntoFreeSlotsOnTheTableLevel) {
  player().locked_balls() = 3;
  player().quest_stage() = 4;
  // The shot ball plays in slot 1; slot 2 is free, slot 0 too.
  g.balls.ball_active = {0, 1, 0, 0, 0};
  g.balls.ball_level = {1, 1, 1, 0, 0};
  pegasus_ramp();
  EXPECT_EQ(g.mode, kJackpotMode);
  EXPECT_EQ(lamp(table3_data::kHuntLamp), kBlinking);  // the Cyclops started first, then replaced
  EXPECT_EQ(g.balls.ball_active[0], 1);
  EXPECT_EQ(g.balls.ball_x[0], 78);
  EXPECT_EQ(g.balls.ball_y[0], 69);
  EXPECT_EQ(g.balls.ball_level[0], 0);
  EXPECT_EQ(g.balls.ball_active[2], 1);
  EXPECT_EQ(g.balls.ball_x[2], 235);
  EXPECT_EQ(g.balls.ball_vx[2], 180);
  EXPECT_EQ(g.balls.ball_level[2], 0);
  EXPECT_EQ(player().locked_balls(), 0);
  EXPECT_EQ(g.message_frame, 100);
  EXPECT_EQ(g.sound_request, 15);
}

// The lowest ramp exit drops a level-1 ball to level 0, stops it and sets cooldown 15.
TEST_F(QuestTest, ABallLeavingTheRampLowStopsAndOnlyRampColoursPassThere) {
  ball_at(16, 208, 50, 300, 1);
  hit(table3_data::kRampExitLowestTrigger);
  EXPECT_EQ(g.current_ball_level, 0);
  EXPECT_EQ(g.cur_vx, 0);
  EXPECT_EQ(g.cur_vy, 0);
  EXPECT_EQ(g.trigger_cooldown, 15);

  // The Minotaur hole sets no hold for a ball still on level 1.
  ball_at(65, 74, 0, 0, 1);
  hit(table3_data::kMinotaurHoleTrigger);
  EXPECT_EQ(rules.minotaur_hold, 0);
  // Tilted, the ramps still count.
  g.tilted = 1;
  set_score(0);
  pegasus_ramp();
  EXPECT_EQ(score(), 1'020'000u);
}

}  // namespace
}  // namespace table3::test
