// Whole games of table1: played in this process to follow the turns, then the same games by
// the program itself, started by the launcher zantor, which reads the scores from the mailbox;
// a screenshot and a demo ended by a key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "launcher/score_mailbox.h"
#include "tables/table1/tests/game_run.h"

namespace table1::test {
namespace {

constexpr uint64_t kFrameLimit = 200'000;

// Space held for 70 frames every 600: a ball in the lane is plunged (the pull fires at 708),
// a ball in play is nudged until it tilts, the game-over screen takes it as its key.
std::vector<std::pair<uint64_t, uint64_t>> space_presses() {
  std::vector<std::pair<uint64_t, uint64_t>> presses;
  for (uint64_t f = 300; f < kFrameLimit; f += 600) presses.emplace_back(f, f + 70);
  return presses;
}

struct Turn {
  int player, ball;
  friend bool operator==(const Turn&, const Turn&) = default;
};

// The turns of a game of `players` players and `balls` balls, in order.
std::vector<Turn> turn_order(int players, int balls) {
  std::vector<Turn> turns;
  for (int b = 1; b <= balls; ++b)
    for (int p = 1; p <= players; ++p) turns.push_back({p, b});
  return turns;
}

struct Played {
  int exit_code;
  std::vector<Turn> turns;
  std::vector<uint32_t> mailbox;  // players 1-4
  std::vector<uint32_t> saved;    // the save records' scores
};

Played play(char players, char balls) {
  GameRun run(Tail{.players = players, .balls = balls});
  for (auto [down, up] : space_presses()) run.hold(down, up, engine::scan::kSpace);
  Played out;
  run.every_frame([&](uint64_t) {
    const Turn now{run.g.current_player, run.g.ball_number};
    if (out.turns.empty() || !(out.turns.back() == now)) out.turns.push_back(now);
  });
  out.exit_code = run.run(kFrameLimit);
  EXPECT_TRUE(run.mailbox_written());
  for (int p = 1; p <= 4; ++p) {
    out.mailbox.push_back(run.mailbox_score(p));
    out.saved.push_back(engine::saved_score(run.g, p));
  }
  // The last change is the game-over ball number.
  if (!out.turns.empty() && out.turns.back().ball > balls - '0') out.turns.pop_back();
  return out;
}

// The program itself, in a directory of its own (also apart from other builds' runs).
class Table1Program : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("table1-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  struct Outcome {
    int status;
    std::string output;
  };
  Outcome run(const std::string& program, const std::string& args) {
    const std::string command = "cd '" + dir_.string() + "' && '" TABLE_PROGRAMS "/" + program +
                                "' --headless " + args + " > output.txt 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "output.txt");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  }
  // An input script of the given events, in the test's directory.
  std::string script(const std::string& text) {
    std::ofstream(dir_ / "game.input") << text;
    return (dir_ / "game.input").string();
  }
  // The game played by zantor with the table program, with the presses of space_presses().
  Outcome zantor_game(const std::string& game) {
    std::string text;
    for (auto [down, up] : space_presses())
      text += std::to_string(down) + " down space\n" + std::to_string(up) + " up space\n";
    return run("zantor", game + " --frames " + std::to_string(kFrameLimit) + " --input " + script(text));
  }

  std::filesystem::path dir_;
};

TEST_F(Table1Program, OnePlayerThreeBallsEndsWithGameOverAndZantorReadsTheScore) {
  const Played game = play('1', '3');
  EXPECT_EQ(game.exit_code, 0);
  EXPECT_EQ(game.turns, turn_order(1, 3));
  EXPECT_GT(game.mailbox[0], 0u);
  EXPECT_EQ(game.mailbox, game.saved);
  EXPECT_EQ(game.mailbox[1] + game.mailbox[2] + game.mailbox[3], 0u);

  const Outcome out = zantor_game("--players 1 --balls 3");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_EQ(out.output, "PLAYER 1  " + launcher::grouped(game.mailbox[0]) + "\n");
}

TEST_F(Table1Program, FourPlayersFiveBallsTakeTurnsAndZantorReadsEachScore) {
  const Played game = play('4', '5');
  EXPECT_EQ(game.exit_code, 0);
  EXPECT_EQ(game.turns, turn_order(4, 5));
  EXPECT_EQ(game.mailbox, game.saved);

  const Outcome out = zantor_game("--players 4 --balls 5");
  EXPECT_EQ(out.status, 0) << out.output;
  std::string want;
  for (int p = 1; p <= 4; ++p) {
    EXPECT_GT(game.mailbox[size_t(p - 1)], 0u) << "player " << p;
    want += "PLAYER " + std::to_string(p) + "  " + launcher::grouped(game.mailbox[size_t(p - 1)]) + "\n";
  }
  EXPECT_EQ(out.output, want);
}

TEST_F(Table1Program, ADemoEndsAtAKeyAfterTheAttractScroll) {
  const std::string keys = script("# any key ends the demo once the key debounce has run out\n"
                                  "1500 tap a\n");
  const Outcome out = run("table1", "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(out.status, 0) << out.output;  // not 124: the demo ended before the limit
  const Outcome launched = run("zantor", "--demo --frames 3000 --input " + keys);
  EXPECT_EQ(launched.status, 0) << launched.output;
  EXPECT_TRUE(launched.output.starts_with("PLAYER 1  ")) << launched.output;
}

TEST_F(Table1Program, AScreenshotOfTheTableInPlay) {
  const std::string keys = script("300 down space\n340 up space\n");
  const Outcome out = run("table1", "--frames 600 --screenshot play.png --input " + keys +
                                        " -- 1---------------------------Z311");
  EXPECT_EQ(out.status, 124) << out.output;
  std::ifstream png(dir_ / "play.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
}  // namespace table1::test
