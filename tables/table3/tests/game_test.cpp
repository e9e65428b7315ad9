// Whole games of table3: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; a demo ended by a key; a screenshot.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "engine/testing/program_run.h"
#include "launcher/score_mailbox.h"
#include "tables/table3/profile.h"

namespace table3::test {
namespace {

using engine::test::Tail;

constexpr uint64_t kFrameLimit = 250'000;
constexpr uint64_t kPressEvery = 600, kPressFrames = 70, kFirstPress = 300;

struct GameRun : engine::test::TableRun<Table3Rules> {
  explicit GameRun(const Tail& tail) : TableRun(data_view(), make_profile, tail) {}
};

struct Played {
  int exit_code;
  int turns;                        // player changes and new balls, the first included
  uint8_t last_ball;
  bool mailbox;
  std::vector<uint32_t> scores;     // mailbox, players 1-4
  std::vector<uint32_t> saved;      // the save records
};

// Space held for 70 frames every 600: a ball in the lane is plunged, a ball in play nudged
// until it tilts, the game-over screen takes it as its key.
Played play(const Tail& tail) {
  GameRun run(tail);
  for (uint64_t f = kFirstPress; f < kFrameLimit; f += kPressEvery)
    run.hold(f, f + kPressFrames, engine::scan::kSpace);
  Played out{};
  int player = 0, ball = 0;
  run.every_frame([&](uint64_t) {
    if (run.g.current_player == player && run.g.ball_number == ball) return;
    player = run.g.current_player;
    ball = run.g.ball_number;
    ++out.turns;
  });
  out.exit_code = run.run(kFrameLimit);
  out.last_ball = run.g.ball_number;
  out.mailbox = run.mailbox_written();
  for (int p = 1; p <= 4; ++p) {
    out.scores.push_back(run.mailbox_score(p));
    out.saved.push_back(engine::saved_score(run.g, p));
  }
  return out;
}

std::string presses_script() {
  std::string text;
  for (uint64_t f = kFirstPress; f < kFrameLimit; f += kPressEvery)
    text += std::to_string(f) + " down space\n" + std::to_string(f + kPressFrames) + " up space\n";
  return text;
}

class Table3Program : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("table3-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs a program of the build in the test's directory; its status and what it printed.
  std::pair<int, std::string> run(const std::string& program, const std::string& args,
                                   const std::string& input = "") {
    std::string options = "--headless ";
    if (!input.empty()) {
      std::ofstream(dir_ / "game.input") << input;
      options += "--input game.input ";
    }
    options += args;
    const std::string command = "cd '" + dir_.string() + "' && '" TABLE_PROGRAMS "/" + program +
                                "' " + options + " > output.txt 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "output.txt");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  }

  std::filesystem::path dir_;
};

TEST_F(Table3Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  struct Game {
    char players, balls;
  };
  for (const Game game : {Game{'1', '3'}, Game{'4', '5'}}) {
    SCOPED_TRACE(testing::Message() << game.players << " players, " << game.balls << " balls");
    const int players = game.players - '0', balls = game.balls - '0';
    const Played p = play(Tail{.players = game.players, .balls = game.balls});
    EXPECT_EQ(p.exit_code, 0);
    EXPECT_GE(p.turns, players * balls);  // a saved ball plays again
    EXPECT_EQ(p.last_ball, balls + 1);
    EXPECT_TRUE(p.mailbox);
    EXPECT_EQ(p.scores, p.saved);
    std::string want;
    for (int k = 1; k <= players; ++k) {
      EXPECT_GT(p.scores[size_t(k - 1)], 0u) << "player " << k;
      want += "PLAYER " + std::to_string(k) + "  " + launcher::grouped(p.scores[size_t(k - 1)]) + "\n";
    }
    const auto [status, output] =
        run("zantor", std::string("--table 3 --players ") + game.players + " --balls " +
                          game.balls + " --frames " + std::to_string(kFrameLimit),
            presses_script());
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, want);
  }
}

TEST_F(Table3Program, TheTestGamePlaysNineBallsWithoutAMailbox) {
  const Played p = play(Tail{.players = '1', .format_marker = false, .alternate_marker = true});
  EXPECT_EQ(p.exit_code, 0);
  EXPECT_EQ(p.last_ball, 10);
  EXPECT_FALSE(p.mailbox);
}

TEST_F(Table3Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) {
  const auto [demo, demo_output] =
      // held: a key tapped while the demo counts a bonus is read by no frame
      run("table3", "--frames 3000 -- D---------------------------Z311", "1500 down a\n1600 up a\n");
  EXPECT_EQ(demo, 0) << demo_output;  // not 124: the demo ended before the limit
  const auto [status, output] =
      run("table3", "--frames 600 --screenshot play.png -- 1---------------------------Z311",
          "300 down space\n340 up space\n");
  EXPECT_EQ(status, 124) << output;
  std::ifstream png(dir_ / "play.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
}  // namespace table3::test
