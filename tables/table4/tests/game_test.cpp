// Whole games of table4: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; one player on the
// keyboard and two on the joystick; the start refused without the launcher; a demo ended by a
// key; a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/real_table_run.h"
#include "launcher/testing/game_play.h"
#include "launcher/testing/table_program_test.h"
#include "tables/table4/profile.h"

namespace table4::test {

using engine::test::Tail;
using GameRun = engine::test::RealTableRun<Table4Rules, data_view, make_profile>;

namespace {

using engine::test::GameInput;
using engine::test::play_game;
using engine::test::Played;

// A ball that scored nothing plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;

class Table4Program : public engine::test::TableProgramTest {
 protected:
  Table4Program() : TableProgramTest(TABLE_PROGRAMS, "table4") {}
};

TEST_F(Table4Program, GamesOnKeyboardOrJoystickEndAtGameOverAndZantorReadsTheScores) {
  struct Game {
    char players;
    GameInput input;
  };
  for (const Game game : {Game{'1', GameInput::kSpace}, Game{'2', GameInput::kJoystick}}) {
    SCOPED_TRACE(testing::Message() << game.players << " players");
    const int players = game.players - '0';
    const Played p = play_game(engine::test::make_run<GameRun>,
                               Tail{.players = game.players, .balls = '7'}, kFrameLimit,
                               {.input = game.input});
    EXPECT_EQ(p.exit_code, 0);
    EXPECT_GE(p.turns.size(), size_t(players * 7));  // a ball that scored nothing plays again
    EXPECT_EQ(p.last_ball, 8);
    EXPECT_TRUE(p.mailbox_written);
    EXPECT_EQ(p.mailbox, p.saved);
    for (int k = 1; k <= players; ++k) EXPECT_GT(p.mailbox[size_t(k - 1)], 0u) << "player " << k;
    const Outcome out = zantor_game(std::string("--table 4 --balls 7 --players ") + game.players,
                                    kFrameLimit, {.input = game.input});
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_EQ(out.output, score_lines(p.mailbox, players));
  }
}

TEST_F(Table4Program, AStartWithoutTheLaunchersTailIsRefused) {
  const std::string refusal = "This can only be run through ZOVEDAR.EXE";
  const Outcome bare = run("table4", "");
  EXPECT_EQ(bare.status, 0);
  EXPECT_EQ(bare.output, refusal);
  GameRun alternate(Tail{.players = '1', .format_marker = false, .alternate_marker = true});
  EXPECT_EQ(alternate.run(100), 0);
  EXPECT_EQ(alternate.console, refusal);
}

TEST_F(Table4Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) {
  expect_demo_ends_at_a_key();
  EXPECT_TRUE(screenshot_of_play("table4", 600));
}

}  // namespace
}  // namespace table4::test
