// Whole games of table2 in this process and by the program started by zantor, a demo ended by
// a key, and a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/real_table_run.h"
#include "launcher/testing/game_play.h"
#include "tables/table2/profile.h"

namespace table2::test {

using GameRun = engine::test::RealTableRun<Table2Rules, data_view, make_profile>;

namespace {

using engine::test::play_game;
using engine::test::Played;
using engine::test::turn_order;

class Table2Program : public engine::test::ProgramDir {
 protected:
  Table2Program() : ProgramDir(TABLE_PROGRAMS, "table2") {}
};

TEST_F(Table2Program, OnePlayerThreeBallsEndsWithGameOverAndZantorReadsTheScore) {
  const Played game = play_game(engine::test::make_run<GameRun>, '1', '3');
  EXPECT_EQ(game.exit_code, 0);
  EXPECT_EQ(game.turns, turn_order(1, 3));
  EXPECT_GT(game.mailbox[0], 0u);
  EXPECT_EQ(game.mailbox, game.saved);

  const Outcome out = zantor_game("--table 2 --players 1 --balls 3");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_EQ(out.output, score_lines(game.mailbox, 1));
}

TEST_F(Table2Program, FourPlayersFiveBallsTakeTurnsAndZantorReadsEachScore) {
  const Played game = play_game(engine::test::make_run<GameRun>, '4', '5');
  EXPECT_EQ(game.exit_code, 0);
  EXPECT_EQ(game.turns, turn_order(4, 5));
  EXPECT_EQ(game.mailbox, game.saved);
  for (int p = 0; p < 4; ++p) EXPECT_GT(game.mailbox[size_t(p)], 0u) << "player " << p + 1;

  const Outcome out = zantor_game("--table 2 --players 4 --balls 5");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_EQ(out.output, score_lines(game.mailbox, 4));
}

TEST_F(Table2Program, ADemoEndsAtAKeyAfterTheAttractScroll) {
  const std::string keys = script("1500 tap a\n");
  const Outcome out = run("table2", "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(out.status, 0) << out.output;  // not 124: the demo ended before the limit
}

TEST_F(Table2Program, AScreenshotOfTheTableInPlay) { EXPECT_TRUE(screenshot_of_play("table2", 600)); }

}  // namespace
}  // namespace table2::test
