// table1's end of ball (bonus lines, mode totals, multiplier, tilt, extra ball), players
// keeping their own ladders, and the release of a locked ball in the serve sequence.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/end_of_ball.h"
#include "engine/main_loop_steps.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "graphics/score_panel.h"
#include "tables/table1/ball_end.h"
#include "tables/table1/tests/rules_fixture.h"

namespace table1::test {
namespace {

using engine::kFontLarge;
using engine::kFontMedium;
using engine::message_at;

// A number as the bonus count appends it: a blank, then format_score's ten characters.
std::string number_text(uint32_t value) {
  // The elements after the blank start as zero, which ends the string that data() returns.
  std::array<char, 13> text{' '};
  gfx::format_score(value, text);
  return text.data();
}

class BallFlowTest : public Table1Test {
 protected:
  BallFlowTest() {
    g.sound_fx_on = 0;
    g.score_at_ball_start = 0;
    set_score(1);  // the ball scored: no ball save
  }
  // Runs end_of_ball; returns the frames it took.
  int end_ball() {
    // The count comes from the machine's displayed-frame counter, so it includes every wait
    // end_of_ball makes for its messages.
    const uint64_t before = m.frames_displayed();
    engine::end_of_ball(e);
    return int(m.frames_displayed() - before);
  }
};

TEST_F(BallFlowTest, BonusLinesAndTotalsAreShownAndPaidTimesTheMultiplier) {
  rules.bonepile_count = 2;
  rules.gold_count = 12;
  rules.crystal_count = 150;
  rules.mode2_total = 1'300'000;
  rules.ramp_count = 4;
  player().bonus_multiplier() = 3;
  const int frames = end_ball();

  // The crystal count of 150 is paid as 99. The bonus is 500,000 + 1,800,000 + 7,425,000 +
  // 1,300,000 = 11,025,000, and the score gains it three times: 33,075,000.
  const uint32_t bonus = 2 * 250'000 + 12 * 150'000 + 99 * 75'000 + 1'300'000;
  EXPECT_EQ(score(), 1 + 3 * bonus);
  EXPECT_TRUE(showed("BONEPILES  2X 250000", kFontMedium, message_at(140)));
  EXPECT_TRUE(showed("DRAGON GOLDS 12X 150000", kFontMedium, message_at(140)));
  EXPECT_TRUE(showed("CRYSTALBALLS 99X  75000", kFontMedium, message_at(140)));
  EXPECT_TRUE(showed("FIREBALL TOTAL", kFontMedium, message_at(120), number_text(1'300'000),
                     message_at(160, 80)));
  // The total is shown once for each multiplier step, counting down from X3 to X1, with the same
  // bonus number each time.
  for (const char* caption : {"TOTAL BONUS X3", "TOTAL BONUS X2", "TOTAL BONUS X1"}) {
    EXPECT_TRUE(
        showed(caption, kFontLarge, message_at(120), number_text(bonus), message_at(160, 80)))
        << caption;
  }
  EXPECT_EQ(messages().size(), 7u);  // no LIGHTNING line: its total is 0
  // The expected count adds up to 2 + 480 + 120 + 180 + 2 = 784 frames.
  EXPECT_EQ(frames, 2 + 4 * 120 + 3 * 40 + 180 + 2);
  // The counts, the fireball total and the ramp count are all cleared after paying, while the
  // multiplier is not.
  EXPECT_EQ(rules.bonepile_count + rules.gold_count + rules.crystal_count, 0);
  EXPECT_EQ(rules.mode2_total, 0u);
  EXPECT_EQ(rules.ramp_count, 0);
  EXPECT_EQ(player().bonus_multiplier(), 3);  // the multiplier stays for the game
  EXPECT_EQ(g.ball_number, 2);
}

TEST_F(BallFlowTest, ATiltedBallLosesItsTotalsCountsAndExtraBall) {
  // With a tilt, nothing is paid or shown and the extra ball is dropped, yet the ball number still
  // moves from 1 to 2.
  g.tilted = 1;
  rules.mode2_total = 1'300'000;
  rules.mode3_total = 2'000'000;
  rules.gold_count = 3;
  g.shoot_again_pending = 1;
  end_ball();
  EXPECT_EQ(score(), 1u);
  EXPECT_EQ(rules.mode2_total, 0u);
  EXPECT_EQ(rules.mode3_total, 0u);
  EXPECT_EQ(rules.gold_count, 0);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(messages().size(), 0u);
}

TEST_F(BallFlowTest, AnExtraBallPutsItsLampToUsedAndKeepsTheTurn) {
  g.shoot_again_pending = 1;
  engine::lamp_state(g, 44) = 3;
  end_ball();
  EXPECT_EQ(lamp(44), 1);
  // The ball number stays at 1 because the same player shoots again.
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_TRUE(showed("SHOOT AGAIN", kFontLarge, message_at(160)));
}

TEST_F(BallFlowTest, TwoPlayersKeepTheirOwnLaddersWhileCountsAreShared) {
  g.players = 2;
  // p reads through g, so it follows whichever player is current. After the turn passes it shows
  // player 2's defaults, and it shows player 1's kept values again when the turn returns.
  Player p = player();
  p.gold_step() = 3;
  p.lock_step() = 2;
  p.ball_locked() = 1;
  p.bonus_multiplier() = 4;
  p.combo_level() = 1;
  engine::lamp_state(g, 37) = 5;  // shown: drawn again when the player comes back
  rules.combo_marks = {1, 0, 1};
  end_ball();

  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(p.gold_step(), 0);
  EXPECT_EQ(p.lock_step(), 0);
  EXPECT_EQ(p.ball_locked(), 0);
  EXPECT_EQ(p.bonus_multiplier(), 1);
  // Player 2's crystal ladder starts at step 2.
  EXPECT_EQ(p.crystal_step(), 2);
  EXPECT_EQ(lamp(37), 2);
  // The combo marks are shared by the players and survive the change of turn.
  EXPECT_EQ(rules.combo_marks, (std::array<uint8_t, 3>{1, 0, 1}));

  p.gold_step() = 5;
  set_score(70);
  g.score_at_ball_start = 0;
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  // Ball 2 starts only after both players have played ball 1.
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(p.gold_step(), 3);
  EXPECT_EQ(p.lock_step(), 2);
  EXPECT_EQ(p.ball_locked(), 1);
  EXPECT_EQ(p.bonus_multiplier(), 4);
  EXPECT_EQ(p.combo_level(), 1);
  EXPECT_EQ(lamp(37), 1);
  EXPECT_EQ(engine::saved_score(g, 2), 70u);
}

class LockReleaseTest : public Table1Test {
 protected:
  LockReleaseTest() {
    // The setup has a locked ball waiting, ball 0 at (297, 346) moving right, and the serve
    // countdown at 3.
    player().ball_locked() = 1;
    g.balls.ball_active[0] = 1;
    g.balls.ball_x[0] = 297;
    g.balls.ball_y[0] = 346;
    g.balls.ball_vx[0] = 2;
    g.serve_countdown = 3;
  }
  int release() {
    const uint64_t before = m.frames_displayed();
    release_locked_ball(e);
    return int(m.frames_displayed() - before);
  }
};

TEST_F(LockReleaseTest, TheLockedBallReplacesTheServedOneAndTheBallDoesNotEnd) {
  // Release takes 181 frames, the same count in demo mode where no message is shown.
  EXPECT_EQ(release(), 181);
  EXPECT_EQ(player().ball_locked(), 0);
  // Ball 0 itself is moved to (267, 153) with velocity (-40, 20); no second ball is added.
  EXPECT_EQ(g.balls.ball_x[0], 267);
  EXPECT_EQ(g.balls.ball_y[0], 153);
  EXPECT_EQ(g.balls.ball_vx[0], -40);
  EXPECT_EQ(g.balls.ball_vy[0], 20);
  EXPECT_EQ(g.serve_countdown, 0);
  EXPECT_EQ(g.trigger_cooldown, 25);
  EXPECT_TRUE(showed("BALL UNLOCKED", kFontLarge, message_at(160)));
  EXPECT_EQ(g.message_frame, 0);  // marked finished
}

TEST_F(LockReleaseTest, TheServeCountdownReleasesAtThreeAndThePlungerLeavesTheBallAlone) {
  g.serve_countdown = 4;
  g.demo = 1;  // the autopilot would pull the plunger of a ball in the lane
  // One step takes the countdown from 4 to 3, which releases the ball and clears the countdown.
  // The plunger pull stays 0 even with the autopilot on.
  engine::step_plunger_lane(e);
  EXPECT_EQ(g.serve_countdown, 0);
  EXPECT_EQ(g.balls.ball_x[0], 267);
  EXPECT_EQ(g.balls.ball_vx[0], -40);
  EXPECT_EQ(g.plunger_pull, 0);
}

TEST_F(LockReleaseTest, InDemoModeNoMessageIsShown) {
  g.demo = 1;
  EXPECT_EQ(release(), 181);
  EXPECT_EQ(player().ball_locked(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(LockReleaseTest, ATiltedBallKeepsTheLockForTheNextBall) {
  g.tilted = 1;
  // While tilted the release does nothing: no frames pass, and the lock, the ball position and the
  // countdown all stay. Once the tilt is cleared, the same call releases the ball.
  EXPECT_EQ(release(), 0);
  EXPECT_EQ(player().ball_locked(), 1);
  EXPECT_EQ(g.balls.ball_x[0], 297);
  EXPECT_EQ(g.serve_countdown, 3);
  g.tilted = 0;
  EXPECT_EQ(release(), 181);
  EXPECT_EQ(player().ball_locked(), 0);
}

}  // namespace
}  // namespace table1::test
