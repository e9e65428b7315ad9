// Whole games of table1: played in this process to follow the turns, then the same games by
// the program itself, started by the launcher zantor, which reads the scores from the mailbox;
// a screenshot and a demo ended by a key.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/real_table_run.h"
#include "launcher/testing/game_play.h"
#include "tables/table1/profile.h"

namespace table1::test {

using GameRun = engine::test::RealTableRun<Table1Rules, data_view, make_profile>;

namespace {

using engine::test::play_game;
using engine::test::Played;
using engine::test::turn_order;

class Table1Program : public engine::test::ProgramDir {
 protected:
  Table1Program() : ProgramDir(TABLE_PROGRAMS, "table1") {}
};

TEST_F(Table1Program, OnePlayerThreeBallsEndsWithGameOverAndZantorReadsTheScore) {
  const Played game = play_game(engine::test::make_run<GameRun>, '1', '3');
  EXPECT_EQ(game.exit_code, 0);
  EXPECT_EQ(game.turns, turn_order(1, 3));
  EXPECT_GT(game.mailbox[0], 0u);
  EXPECT_EQ(game.mailbox, game.saved);
  EXPECT_EQ(game.mailbox[1] + game.mailbox[2] + game.mailbox[3], 0u);

  const Outcome out = zantor_game("--players 1 --balls 3");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_EQ(out.output, score_lines(game.mailbox, 1));
}

TEST_F(Table1Program, FourPlayersFiveBallsTakeTurnsAndZantorReadsEachScore) {
  const Played game = play_game(engine::test::make_run<GameRun>, '4', '5');
  EXPECT_EQ(game.exit_code, 0);
  EXPECT_EQ(game.turns, turn_order(4, 5));
  EXPECT_EQ(game.mailbox, game.saved);
  for (int p = 0; p < 4; ++p) EXPECT_GT(game.mailbox[size_t(p)], 0u) << "player " << p + 1;

  const Outcome out = zantor_game("--players 4 --balls 5");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_EQ(out.output, score_lines(game.mailbox, 4));
}

TEST_F(Table1Program, ADemoEndsAtAKeyAfterTheAttractScroll) {
  // held past a bonus count: a key tapped while the demo counts a bonus is read by no frame
  const std::string keys = script("# any key ends the demo once the key debounce has run out\n"
                                  "1500 down a\n2000 up a\n");
  const Outcome out = run("table1", "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(out.status, 0) << out.output;  // not 124: the demo ended before the limit
  const Outcome launched = run("zantor", "--demo --frames 3000 --input " + keys);
  EXPECT_EQ(launched.status, 0) << launched.output;
  EXPECT_EQ(launched.output, "Demo ended.\n");
}

TEST_F(Table1Program, AScreenshotOfTheTableInPlay) { EXPECT_TRUE(screenshot_of_play("table1", 600)); }

}  // namespace
}  // namespace table1::test
