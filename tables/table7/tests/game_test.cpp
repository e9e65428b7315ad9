// Whole games of table7: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; a demo ended by a key; a screenshot, and screen.pcx from the operator menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/game_play.h"
#include "tables/table7/tests/game_run.h"

namespace table7::test {
namespace {

using engine::test::play_game;
using engine::test::Played;

// A saved ball plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;
// A ball can run from the plunger down to the drain scoring nothing, and a ball that scored
// nothing is played again: the flippers play too.
constexpr engine::test::GameKeys kKeys{.flip_period = 23};

class Table7Program : public engine::test::ProgramDir {
 protected:
  Table7Program() : ProgramDir(TABLE_PROGRAMS, "table7") {}
};

TEST_F(Table7Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  expect_games_end_alike(engine::test::make_run<GameRun>, kFrameLimit, kKeys);
}

TEST_F(Table7Program, TheTestGamePlaysNineBallsWithoutAMailbox) {
  const Played p = play_game(engine::test::make_run<GameRun>,
                             Tail{.players = '1', .format_marker = false, .alternate_marker = true},
                             kFrameLimit, kKeys);
  EXPECT_EQ(p.exit_code, 0);
  EXPECT_EQ(p.last_ball, 10);
  EXPECT_FALSE(p.mailbox_written);
}

TEST_F(Table7Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) {
  const std::string keys = script("1500 down a\n1600 up a\n");
  const Outcome demo = run("table7", "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(demo.status, 0) << demo.output;  // not 124: the demo ended before the limit
  EXPECT_TRUE(screenshot_of_play("table7", 600));
}

TEST_F(Table7Program, F10InTheOperatorMenuWritesScreenPcx) {
  const std::string keys = script("1200 tap esc\n1230 tap f10\n");
  const Outcome out = run("table7", "--frames 3000 --input " + keys + " -- 1---------------------------Z311");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_GT(std::filesystem::file_size(dir_ / "screen.pcx"), 128u);
}

}  // namespace
}  // namespace table7::test
