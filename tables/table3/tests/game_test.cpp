// Whole games of table3: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; a demo ended by a key; a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "launcher/testing/game_play.h"
#include "tables/table3/tests/game_run.h"

namespace table3::test {
namespace {

using engine::test::play_game;
using engine::test::Played;

// A saved ball plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;

class Table3Program : public engine::test::ProgramDir {
 protected:
  Table3Program() : ProgramDir(TABLE_PROGRAMS, "table3") {}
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
  // held past a bonus count: a key tapped while the demo counts a bonus is read by no frame
  const std::string keys = script("1500 down a\n2000 up a\n");
  const Outcome demo = run("table3", "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(demo.status, 0) << demo.output;  // not 124: the demo ended before the limit
  EXPECT_TRUE(screenshot_of_play("table3", 600));
}

}  // namespace
}  // namespace table3::test
