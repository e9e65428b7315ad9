// Whole games of table3: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; a demo ended by a key; a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/real_table_run.h"
#include "launcher/testing/game_play.h"
#include "launcher/testing/table_program_test.h"
#include "tables/table3/profile.h"

namespace table3::test {

using engine::test::Tail;
using GameRun = engine::test::RealTableRun<Table3Rules, data_view, make_profile>;

namespace {

using engine::test::play_game;
using engine::test::Played;

// A saved ball plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;

class Table3Program : public engine::test::TableProgramTest {
 protected:
  Table3Program() : TableProgramTest(TABLE_PROGRAMS, "table3") {}
};

TEST_F(Table3Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  expect_games_end_alike(engine::test::make_run<GameRun>, kFrameLimit);
}

TEST_F(Table3Program, TheTestGamePlaysNineBallsWithoutAMailbox) {
  const Played p = play_game(engine::test::make_run<GameRun>,
                             Tail{.players = '1', .format_marker = false, .alternate_marker = true},
                             kFrameLimit);
  EXPECT_EQ(p.exit_code, 0);
  EXPECT_EQ(p.last_ball, 10);
  EXPECT_FALSE(p.mailbox_written);
}

TEST_F(Table3Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) {
  expect_demo_ends_at_a_key();
  EXPECT_TRUE(screenshot_of_play("table3", 600));
}

}  // namespace
}  // namespace table3::test
