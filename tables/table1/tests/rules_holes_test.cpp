// The four holes with their ladders, the CHARM award, the jackpot, the combo and the timed
// modes' captions and end.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/mode_timer.h"
#include "engine/player_block.h"
#include "table1_data.h"
#include "tables/table1/animations.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/tests/rules_fixture.h"

namespace table1::test {
namespace {

namespace d = table1_data;

using engine::kFontLarge;
using engine::kFontMedium;
using engine::message_at;

// Frames an animation script holds the game: each frame entry its hold, each flash 100.
int script_frames(const Script& s, int hold) {
  // Only positive entries count as frames, each held for `hold`; the flash entry adds 100 frames.
  int frames = 0;
  for (int16_t entry : s.view()) {
    if (entry > 0) frames += hold;
    if (entry == kScriptFlash) frames += 100;
  }
  return frames;
}

class HolesTest : public Table1Test {
 protected:
  // Runs a hole's handler; returns the frames the game stood still.
  int shoot(uint8_t colour, int16_t x = 100, int16_t y = 100) {
    ball_at(x, y, 30, 30);
    // Cleared before each shot, because the previous shot in a loop leaves it at 15.
    g.trigger_cooldown = 0;
    const uint64_t before = m.frames_displayed();
    // The frames counted include every animation frame the handler plays.
    hit(colour);
    return int(m.frames_displayed() - before);
  }
};

TEST_F(HolesTest, LitCrystalBallClimbsItsLadder) {
  struct Case {
    uint16_t step;
    uint32_t award;
  };
  // Steps 3 and 4 pay 4 and 8 million on top of the hole's 1,050; the other steps pay only the
  // 1,050. Each shot moves the step up by one.
  const Case cases[] = {{2, 0}, {3, 4'000'000}, {4, 8'000'000}, {5, 0}, {6, 0}, {7, 0}, {8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crystal step " << c.step);
    Player p = player();
    p.crystal_step() = c.step;
    p.crystal_lit() = 1;
    g.mode = 0;
    g.mode_seconds = 0;
    set_score(0);
    // The loop keeps player and rules state, so the lamp and count effects of all seven steps pile
    // up and are checked after it.
    const int frames = shoot(d::kCrystalBallHoleTrigger);
    EXPECT_EQ(score(), 1'050 + c.award);
    EXPECT_EQ(p.crystal_step(), c.step + 1);
    // The game is held for the crystal script of the step the shot started at, 4 frames per frame
    // entry.
    EXPECT_EQ(frames, script_frames(crystal_script(fixture.view.animations, c.step), 4));
    EXPECT_EQ(p.crystal_lit(), 0);
    EXPECT_EQ(lamp(2), 2);
    EXPECT_EQ(g.ball_moved_by_rule, 1);
    // The ball leaves the hole at (267, 153) with velocity (-80, -40), marked as moved by the
    // rule.
    EXPECT_EQ(g.cur_x, 267);
    EXPECT_EQ(g.cur_y, 153);
    EXPECT_EQ(g.cur_vx, -80);
    EXPECT_EQ(g.cur_vy, -40);
    EXPECT_EQ(g.trigger_cooldown, 15);
  }
  // Each of the seven shots raised the crystal count by one.
  EXPECT_EQ(rules.crystal_count, 7);
  EXPECT_EQ(player().extra_ball_lit(), 1);
  EXPECT_EQ(lamp(1), 3);
  EXPECT_EQ(player().kickback_armed_left(), 1);
  EXPECT_EQ(player().kickback_armed_right(), 1);
  EXPECT_EQ(lamp(8), 2);
  EXPECT_EQ(lamp(11), 3);
  EXPECT_EQ(player().jackpot_lit(), 1);
  EXPECT_EQ(lamp(45), 3);
  EXPECT_EQ(player().jackpot_level(), 2);
  for (int n = 41; n <= 43; ++n) EXPECT_EQ(lamp(n), 2);
}

TEST_F(HolesTest, CrystalStepTwoStartsWarriorJackpot) {
  player().crystal_lit() = 1;
  shoot(d::kCrystalBallHoleTrigger);
  // A fresh player's crystal step is 2, which starts Warrior Jackpot with 25 seconds and 58
  // frames.
  EXPECT_EQ(g.mode, kModeWarriorJackpot);
  EXPECT_EQ(g.mode_seconds, 25);
  EXPECT_EQ(g.mode_frames, 58);
  EXPECT_EQ(lamp(40), 3);
}

TEST_F(HolesTest, CrystalBallBeyondItsLadderOrUnlit) {
  player().crystal_step() = 9;
  player().crystal_lit() = 1;
  // At step 9 no animation plays and no frames pass. The shot pays 5,000,000 plus 1,050, and the
  // step stays at 9.
  EXPECT_EQ(shoot(d::kCrystalBallHoleTrigger), 0);
  EXPECT_EQ(score(), 5'001'050u);
  EXPECT_EQ(player().crystal_step(), 9);
  EXPECT_TRUE(showed("5,000,000", kFontMedium, message_at(1)));

  set_score(0);
  // The previous shot unlit the crystal, so this shot pays only 1,050 and shows the ramp hint in
  // message style 8.
  EXPECT_EQ(shoot(d::kCrystalBallHoleTrigger), 0);  // unlit now
  EXPECT_EQ(score(), 1'050u);
  EXPECT_TRUE(showed("HIT RAMP TO LITE CRYSTALBALL", kFontMedium, message_at(1)));
  EXPECT_EQ(g.message_style, 8);
}

TEST_F(HolesTest, CharmPaysTwoMillionAtTheHolesAndNothingElse) {
  struct Case {
    uint8_t colour;
    int16_t x;
    int row;
    bool common_tail;
  };
  // During CHARM, each of these colours pays 2,000,000 in 80 frames, shown at the row given per
  // case. None of them changes the combo marks, crystal step, lock step or crystal count.
  const Case cases[] = {{242, 80, 90, true}, {253, 270, 130, true}, {254, 10, 130, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << int(c.colour));
    g.mode = kModeCharm;
    g.mode_seconds = 9;
    g.mode_frames = 33;
    player().crystal_lit() = 1;
    set_score(0);
    const int frames = shoot(c.colour, c.x, 140);
    EXPECT_EQ(score(), 2'000'000u);
    EXPECT_EQ(frames, 80);
    EXPECT_EQ(g.mode_frames, 0);
    EXPECT_EQ(g.trigger_cooldown, 15);
    EXPECT_TRUE(showed("2,000,000", kFontLarge, message_at(c.row)));
    EXPECT_EQ(rules.combo_marks, (std::array<uint8_t, 3>{}));
    EXPECT_EQ(player().crystal_step(), 2);
    EXPECT_EQ(player().lock_step(), 0);
    EXPECT_EQ(rules.crystal_count, 0);
  }
  // The last case, colour 254 at x 10, leaves the ball at x 10 with vx 40.
  EXPECT_EQ(g.cur_x, 10);  // the jackpot hole still gives the ball its push
  EXPECT_EQ(g.cur_vx, 40);
}

TEST_F(HolesTest, CharmAtTheCrystalBallLeavesTheBallWhereItIs) {
  g.mode = kModeCharm;
  g.mode_seconds = 5;
  shoot(d::kCrystalBallHoleTrigger, 80, 14);
  // In CHARM the crystal hole doesn't move the ball, unlike the lit ladder shots.
  EXPECT_EQ(g.ball_moved_by_rule, 0);
}

TEST_F(HolesTest, LockLadderStartsModesLocksABallAndPays) {
  struct Case {
    uint16_t mode_before, mode_after, seconds_after;
    uint32_t award;
  };
  // One row per lock hit. The mode is set fresh each time, with 7 seconds when a mode runs.
  const Case cases[] = {
      {kModeFireball, kModeFireball, 7, 0},  // no CHARM while a mode runs; the step is used up
      {0, 0, 0, 0},                          // the ball lock
      {0, kModeFireball, 30, 0},
      {kModeWarriorJackpot, kModeLightning, 31, 0},
      {0, 0, 0, 5'000'000},
      {0, 0, 0, 9'000'000},
      {0, 0, 0, 9'000'000},
  };
  // The step after each hit: 1 to 6, then 6 again, so the seventh hit stays on the top step.
  const uint16_t steps_after[] = {1, 2, 3, 4, 5, 6, 6};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "lock hit " << i + 1);
    g.mode = c.mode_before;
    g.mode_seconds = c.mode_before ? 7 : 0;
    g.balls.ball_x[0] = 270;
    g.balls.ball_y[0] = 145;
    set_score(0);
    const int frames = shoot(d::kLockHoleTrigger, 270, 145);
    const uint16_t step = steps_after[i];
    EXPECT_EQ(player().lock_step(), step);
    EXPECT_EQ(g.mode, c.mode_after);
    EXPECT_EQ(g.mode_seconds, c.seconds_after);
    EXPECT_EQ(score(), c.award);
    // The game is held for the book script of the step before the hit, 3 frames per frame entry.
    EXPECT_EQ(frames, script_frames(book_script(fixture.view.animations, step - 1), 3));
    EXPECT_EQ(g.balls.ball_vx[0], -70);
    EXPECT_EQ(g.balls.ball_vy[0], 50);
    EXPECT_EQ(g.ball_moved_by_rule, 0);
    // Only the second hit locks the ball and moves ball 0 to (297, 343); the other hits leave it
    // at x 270.
    if (step == 2) {
      EXPECT_EQ(player().ball_locked(), 1);
      EXPECT_EQ(g.balls.ball_x[0], 297);
      EXPECT_EQ(g.balls.ball_y[0], 343);
    } else {
      EXPECT_EQ(g.balls.ball_x[0], 270);
    }
  }
  EXPECT_EQ(rules.mode3_total, 2'180'000u);  // with the hole's own 180,000
}

TEST_F(HolesTest, LockStepOneStartsCharmWhenNoModeRuns) {
  shoot(d::kLockHoleTrigger, 270, 145);
  EXPECT_EQ(g.mode, kModeCharm);
  // CHARM starts with 16 seconds and 59 frames.
  EXPECT_EQ(g.mode_seconds, 16);
  EXPECT_EQ(g.mode_frames, 59);
}

TEST_F(HolesTest, FireballAndLightningStartTheirTotals) {
  player().lock_step() = 2;
  rules.mode2_total = 400'000;
  shoot(d::kLockHoleTrigger, 270, 145);
  // The earlier 400,000 is replaced, not added to: 400,000 plus 1,100,000 would have given
  // 1,500,000.
  EXPECT_EQ(rules.mode2_total, 1'100'000u);  // 1,000,000 and this hole's 100,000
}

TEST_F(HolesTest, BonepilePaysMillionsByRampsAndFiveTimesAfterATopKicker) {
  struct Case {
    uint8_t ramps, kicker_timer;
    uint32_t award;
  };
  // The award is (ramps + 1) million, five times that while the top kicker timer is non-zero. Two
  // ramps with the timer give 15,000,000, and nine give 50,000,000.
  const Case cases[] = {
      {0, 0, 1'000'000}, {2, 30, 15'000'000}, {9, 1, 50'000'000}, {3, 0, 4'000'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "ramps " << int(c.ramps) << " timer " << int(c.kicker_timer));
    rules.ramp_count = c.ramps;
    rules.top_kicker_timer = c.kicker_timer;
    set_score(0);
    effects_started.clear();
    const int frames = shoot(d::kBonepileHoleTrigger, 240, 65);
    EXPECT_EQ(score(), c.award);
    EXPECT_EQ(frames,
              script_frames(
                  bonepile_script(fixture.view.animations, 3 + c.ramps, c.kicker_timer != 0), 4));
    // The first effect started is 9 in every case.
    EXPECT_EQ(effects_started.front(), 9);
    EXPECT_EQ(g.cur_x, 228);
    EXPECT_EQ(g.cur_y, 83);
    EXPECT_EQ(g.cur_vx, -100);
    EXPECT_EQ(g.cur_vy, 100);
    EXPECT_EQ(g.ball_moved_by_rule, 1);
  }
  // Four shots count four bonepiles.
  EXPECT_EQ(rules.bonepile_count, 4);
}

TEST_F(HolesTest, JackpotPaysByLevelAndThePanelShowsTheAmount) {
  // Levels 0, 1 and 2 pay 10, 20 and 30 million.
  const uint32_t jackpots[] = {10'000'000, 20'000'000, 30'000'000};
  for (uint16_t level = 0; level < 3; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    player().jackpot_level() = level;
    player().jackpot_lit() = 1;
    engine::lamp_state(g, 45) = 3;
    set_score(5);
    const int frames = shoot(d::kJackpotHoleTrigger, 10, 135);
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(score(), 5 + jackpots[level]);
    EXPECT_EQ(player().jackpot_lit(), 0);
    EXPECT_EQ(lamp(45), 2);
    EXPECT_TRUE(showed("JACKPOT!", kFontLarge, message_at(1)));
    EXPECT_EQ(g.message_style, 10);
    // The panel's last digits show the amount, not the score.
    EXPECT_EQ(page_pixel(0, 76 + 12 * 19 + 1, 3), 80);
    EXPECT_EQ(page_pixel(0, 76 + 12 * 12 + 1, 3), 80 + level + 1);
    // A lit jackpot shot leaves combo mark 2 at 0, while the unlit shot sets it.
    EXPECT_EQ(rules.combo_marks[2], 0);
  }
}

TEST_F(HolesTest, UnlitJackpotHoleGivesTheSwordBonusWithoutModeTotals) {
  g.mode = kModeFireball;
  rules.mode2_total = 1'000'000;
  const int frames = shoot(d::kJackpotHoleTrigger, 10, 135);
  // Unlit, the hole plays count 2's bonepile script and pays 1,000,000 without adding it to the
  // running FIREBALL total.
  EXPECT_EQ(frames, script_frames(bonepile_script(fixture.view.animations, 2, false), 4));
  EXPECT_EQ(score(), 1'000'000u);
  EXPECT_EQ(rules.mode2_total, 1'000'000u);
  EXPECT_EQ(rules.combo_marks[2], 1);
  EXPECT_EQ(g.cur_vx, 40);
  EXPECT_EQ(g.cur_vy, 120);
  EXPECT_EQ(g.trigger_cooldown, 15);
}

TEST_F(HolesTest, CombosLightTheNextLevelAndTheFifthLightsTheJackpot) {
  player().crystal_step() = 9;  // the crystal hole then plays no animation
  for (uint16_t level = 1; level <= 7; ++level) {
    SCOPED_TRACE(testing::Message() << "combo " << level);
    set_score(0);
    shoot(d::kCrystalBallHoleTrigger, 80, 14);
    // Shots go crystal, then jackpot, then lock. The combo level rises only at the lock shot.
    shoot(d::kJackpotHoleTrigger, 10, 135);
    EXPECT_EQ(player().combo_level(), level - 1);
    shoot(d::kLockHoleTrigger, 270, 145);
    // Reset so that every round starts from the same lock step with no mode running.
    player().lock_step() = 0;
    g.mode = 0;
    g.mode_seconds = 0;
    EXPECT_EQ(player().combo_level(), level);
    // The marks are cleared once a combo is made.
    EXPECT_EQ(rules.combo_marks, (std::array<uint8_t, 3>{}));
    const uint32_t holes = 1'050 + 1'000'000;
    // Combos 1 to 5 add 148,032 to the holes' 1,000,000 and 1,050; from combo 6 on they add
    // nothing.
    EXPECT_EQ(score(), holes + (level <= 5 ? 148'032u : 0u));
    if (level <= 5) {
      // Combo n sets lamp 2 + n to 1 and, up to combo 4, sets lamp 3 + n to 3.
      EXPECT_EQ(lamp(2 + level), 1);
    }
    if (level <= 4) {
      EXPECT_EQ(lamp(3 + level), 3);
    }
    if (level == 5) {
      EXPECT_EQ(player().jackpot_lit(), 1);
      EXPECT_EQ(lamp(45), 3);
      player().jackpot_lit() = 0;  // so that the jackpot hole marks the next combos
    }
  }
}

TEST_F(HolesTest, ModeCaptionsCountTheSecondsAndWarriorJackpotsEndPutsLampsBack) {
  const char* captions[] = {"CHARM, ANY HOLE-2 MIL", "FIREBALL, ALL TARGETS-100K",
                            "LIGHTNING, ALL TARGETS-180K", "WARRIOR JACKPOT, COINS=MIL"};
  for (uint16_t mode = 1; mode <= 4; ++mode) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    g.mode = mode;
    g.mode_seconds = 12;
    g.mode_frames = 59;
    engine::tick_mode_timer(e);
    const uint64_t shown = m.frames_displayed();
    while (m.frames_displayed() == shown) m.wait();  // the log takes the appended seconds
    // The caption shows the seconds left after the tick: 12 becomes 11, appended in the large
    // font.
    EXPECT_TRUE(showed(captions[mode - 1], kFontMedium, message_at(1), "11", message_at(15, 3)));
  }
  player().crystal_lit() = 1;
  engine::lamp_state(g, 2) = 3;
  engine::lamp_state(g, 40) = 3;
  // Mode 3 ending leaves the crystal lit and lamps 2 and 40 at 3. Only mode 4 ending puts the
  // lamps back to 2 and unlights the crystal.
  for (uint16_t mode : {uint16_t(3), uint16_t(4)}) {
    g.mode = mode;
    g.mode_seconds = 1;
    g.mode_frames = 59;
    engine::tick_mode_timer(e);
    // One tick from 1 second and 59 frames ends the mode.
    EXPECT_EQ(g.mode, 0);
    EXPECT_EQ(player().crystal_lit(), mode == 4 ? 0 : 1);
    EXPECT_EQ(lamp(2), mode == 4 ? 2 : 3);
    EXPECT_EQ(lamp(40), mode == 4 ? 2 : 3);
  }
}

}  // namespace
}  // namespace table1::test
