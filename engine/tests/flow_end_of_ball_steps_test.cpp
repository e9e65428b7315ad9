// The steps of the end of ball composed as a later table's own end of ball does: the flippers
// and the view at rest with and without frame waits, the bonus counted and paid with a table's
// look, the turn order, and the game over with the table's step and fade colour count.
#include <gtest/gtest.h>

#include <vector>

#include "engine/bonus_count.h"
#include "engine/effects_table.h"
#include "engine/end_of_ball.h"
#include "engine/flow_table.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/tests/fixture/fixture_run.h"
#include "tables/registry.h"

namespace engine {
namespace {

using fixture::kMultiplierAt;

class EndOfBallSteps : public ::testing::Test {
 protected:
  EndOfBallSteps() {
    run.prepare_steps();
    g.sound_fx_on = 1;
  }
  // Runs `fn` to its end; the frames it waited.
  uint64_t frames_of(const std::function<void()>& fn) {
    const uint64_t before = run.m.frames_displayed();
    EXPECT_EQ(run.run_routine(5000, fn), -2);
    return run.m.frames_displayed() - before;
  }

  fixture::FixtureRun run;
  GameState& g = run.g;
  Engine& e = run.e;
};

TEST_F(EndOfBallSteps, TableAtRestInBothPagesWithOrWithoutFrameWaits) {
  for (const bool waits : {true, false}) {
    g.flipper_last_frame = {1, 5};
    g.view_limit = 298;
    EXPECT_EQ(frames_of([&] { show_table_at_rest(e, waits); }), waits ? 2u : 0u);
    EXPECT_EQ(g.flipper_last_frame[0], 3);
    EXPECT_EQ(g.flipper_last_frame[1], 7);
    EXPECT_EQ(g.flipper_drawn_twice[0], 1) << "drawn into both pages";
    EXPECT_EQ(g.view_vram_segment % 0x1000, (g.displayed_page_base + 178 * 80) / 16 % 0x1000);
  }
}

TEST_F(EndOfBallSteps, BonusWithTheTablesLookAndWaits) {
  run.table.profile.flow.ball_end.bonus_look = tables::rows_of(3).flow.ball_end.bonus_look;
  run.table.profile.effects.message =
      tables::rows_of(3).effects.message;  // the fade from frame 200
  run.table.profile.flow.ball_end.mode_totals = {};
  run.rules.target_count = 2;
  g.player_block[kMultiplierAt] = 2;
  int16_t line_frame = 0;
  run.at_frame(run.m.frames_displayed() + 2, [&] { line_frame = g.message_frame; });
  const uint64_t frames = frames_of([&] {
    count_bonus_lines(e);
    pay_bonus(e);
    clear_bonus_counts(e);
  });
  EXPECT_EQ(player_score(g), 2 * 2 * fixture::kTargetBonus);
  EXPECT_EQ(run.rules.target_count, 0);
  EXPECT_EQ(g.bonus_total, 0u);
  // The line for 120 frames (its fade moved on by 100), two steps of 50, then 80.
  EXPECT_EQ(frames, 120 + 2 * 50 + 80u);
  EXPECT_GE(line_frame, 100);
}

TEST_F(EndOfBallSteps, OwnBonusPaidOnceThenTheTurnsOfTwoPlayers) {
  // As tables 2, 5 and 7 pay theirs: one caption, the amount appended, no steps.
  const uint64_t shown = frames_of([&] {
    show_total_bonus(e, "TOTAL BONUS", uint16_t(message_at(120) - 10), message_at(150, 14), 45000);
  });
  EXPECT_EQ(shown, 0u);
  EXPECT_EQ(g.message_style, 1);
  g.players = 2;
  std::vector<std::pair<int, int>> turns;
  for (int ball = 0; ball < 3; ++ball) {
    frames_of([&] { next_turn(e); });
    turns.emplace_back(g.current_player, g.ball_number);
  }
  EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {2, 2}}));
}

TEST_F(EndOfBallSteps, GameOverRunsTheTablesStepAndKeepsColour255) {
  const FlowTable table4 = tables::rows_of(4).flow;
  run.table.profile.flow.game_over.fade_colours = table4.game_over.fade_colours;
  run.table.profile.flow.game_over.before = [](Engine& en) {
    ++en.g.bonus_total;
    show_table_at_rest(en);
  };
  g.balls_per_game = 1;
  g.fade_colour_count = 0;
  g.palette_current.fill(40);
  // Keys answer the game-over screen.
  const uint64_t now = run.m.frames_displayed();
  for (uint64_t f : {now + 100, now + 700}) {
    run.at_frame(f, [this] { g.last_scan_code = 0x39; });
    run.at_frame(f + 3, [this] { g.last_scan_code = 0xB9; });
  }
  EXPECT_EQ(run.run_routine(5000, [this] { next_turn(e); }), 0);
  EXPECT_EQ(g.game_over, 1);
  EXPECT_EQ(g.bonus_total, 1u);
  EXPECT_EQ(g.fade_colour_count, 255);
  EXPECT_EQ(g.palette_current[3 * 254], 0);
  EXPECT_EQ(g.palette_current[3 * 255], 40);
}

}  // namespace
}  // namespace engine
