/*
 * Checks a table's shared game rules by playing each game twice and comparing the two runs. The
 * first run is in this process, through the run factory kept at construction. The second is zantor
 * with the table program, and its printed score lines must equal the mailbox of the first run. The
 * test game and the demo are checked only by how the table program ends. The program name, working
 * directory, run() and script() come from ProgramDir.
 */
#include "launcher/testing/table_program_test.h"

#include <utility>

namespace engine::test {

// The program name is built from the number, so table 3 runs "table3". The number is kept for
// zantor's --table option.
TableProgramTest::TableProgramTest(std::string programs, int table, MakeRun make_run)
    : ProgramDir(std::move(programs), "table" + std::to_string(table)),
      table_number_(table),
      make_run_(std::move(make_run)) {}

void TableProgramTest::expect_games(std::initializer_list<LauncherGame> games,
                                    const GameChecks& checks) {
  using Scored = GameChecks::Scored;
  for (const LauncherGame game : games) {
    SCOPED_TRACE(::testing::Message() << game.players << " players, " << game.balls << " balls");
    // LauncherGame holds each count as one digit character, so subtracting '0' turns '4' into 4
    // for the checks below.
    const int players = game.players - '0', balls = game.balls - '0';
    const GameKeys keys{.flip_period = checks.flip_period, .input = game.input};
    const Played p = play_game(make_run_, Tail{.players = game.players, .balls = game.balls},
                               checks.frames, keys);
    EXPECT_EQ(p.exit_code, 0);
    // When balls can be played again, the turns are only bounded from below. With 2 players and 3
    // balls there are at least 6 turns. Otherwise the turns must be turn_order's sequence exactly.
    if (checks.balls_played_again) EXPECT_GE(p.turns.size(), size_t(players * balls));
    else EXPECT_EQ(p.turns, turn_order(players, balls)) << "no ball is played again";
    // Game over shows the ball after the last one, for example ball 4 after a three-ball game.
    EXPECT_EQ(p.last_ball, balls + 1);
    EXPECT_TRUE(p.mailbox_written);
    EXPECT_EQ(p.mailbox, p.saved);
    // Scored chooses how many leading mailbox slots must be above zero: all players, player 1
    // alone, or none.
    const int scorers = checks.scored == Scored::kEveryPlayer   ? players
                        : checks.scored == Scored::kFirstPlayer ? 1
                                                                : 0;
    for (int k = 1; k <= scorers; ++k) EXPECT_GT(p.mailbox[size_t(k - 1)], 0u) << "player " << k;
    // Slots past the players in the game must stay zero. With 2 players, slots 3 and 4 are
    // checked.
    for (int k = players + 1; k <= 4; ++k)
      EXPECT_EQ(p.mailbox[size_t(k - 1)], 0u) << "player " << k;

    // With names_table off, zantor gets no --table and plays its default table.
    const std::string table =
        checks.names_table ? "--table " + std::to_string(table_number_) + " " : "";
    const Outcome out = zantor_game(table + "--players " + game.players + " --balls " + game.balls,
                                    checks.frames, keys);
    EXPECT_EQ(out.status, 0) << out.output;
    // Exact equality holds only because both runs get the same keys and frame limit.
    EXPECT_EQ(out.output, score_lines(p.mailbox, players));
  }
}

void TableProgramTest::expect_test_game(uint64_t frames, const GameKeys& keys) {
  // The alternate marker in place of the format marker selects the test game. It ends showing ball
  // 10, after nine balls, and it leaves the mailbox unwritten.
  const Played p =
      play_game(make_run_, Tail{.players = '1', .format_marker = false, .alternate_marker = true},
                frames, keys);
  EXPECT_EQ(p.exit_code, 0);
  EXPECT_EQ(p.last_ball, 10);
  EXPECT_FALSE(p.mailbox_written);
}

std::string TableProgramTest::expect_demo_ends_at_a_key() {
  // The key goes down at frame 1500 and up at 2000, well inside the 3000-frame limit. A demo that
  // ignored it would end with the limit's status instead of 0.
  const std::string keys = script(
      "# any key ends the demo once the key debounce has run out\n"
      "1500 down a\n2000 up a\n");
  // The text after -- is the command tail the table program reads.
  const Outcome demo =
      run(table_, "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(demo.status, 0) << demo.output;
  return keys;
}

void TableProgramTest::expect_demo_and_screenshot() {
  expect_demo_ends_at_a_key();
  EXPECT_TRUE(screenshot_of_play(table_, 600));
}

}  // namespace engine::test
