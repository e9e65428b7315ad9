// Whole games of table7: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; the gate in play; a demo ended by a key; a screenshot, and screen.pcx from
// the operator menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "launcher/testing/table_program_fixture.h"
#include "tables/table7/profile.h"

namespace table7::test {
namespace {

using engine::test::Tail;

// A saved ball plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;
// A ball can run from the plunger down to the drain scoring nothing, and a ball that scored
// nothing is played again: the flippers play too.
constexpr engine::test::GameKeys kKeys{.flip_period = 23};

using Table7Program = engine::test::TableProgram<7, Table7Rules, data_view, make_profile>;

TEST_F(Table7Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  expect_games(
      {{'1', '3'}, {'4', '5'}},
      {.frames = kFrameLimit, .flip_period = kKeys.flip_period, .balls_played_again = true});
}

// The gate's pixels in a game on the real picture: all open or all closed, never a trigger or a
// kicker colour; closed once a ball, opened at its end.
TEST(Table7Gate, ClosesOncePerBallAndOpensAtItsEnd) {
  Table7Program::GameRun run(Tail{.players = '1', .balls = '3'});
  for (const engine::test::KeyHold& k : engine::test::game_keys(kFrameLimit, kKeys))
    run.hold(k.down, k.up, k.code);
  const engine::GameState& g = run.engine().g;
  const std::span<const uint16_t> gate = data_view().gate_pixels;
  const std::span<const uint8_t> start = data_view().picture;
  ASSERT_FALSE(gate.empty());
  int closes = 0, opens = 0, mixed = 0, triggers = 0, ends_of_ball = 0;
  bool closed = false;
  uint8_t countdown = 0;
  run.every_frame([&](uint64_t) {
    if (g.picture == nullptr) return;
    if (countdown == 2 && g.serve_countdown == 1) ++ends_of_ball;
    countdown = g.serve_countdown;
    int shifted = 0;
    for (const uint16_t pair : gate) {
      for (const size_t at : {size_t(pair), size_t(pair) + 1}) {
        const uint8_t now = g.picture[at], open = start[at];
        shifted += now == uint8_t(open + 40);
        mixed += now != open && now != uint8_t(open + 40);
        triggers += (now >= 0xC6 && now <= 0xD2) || now >= 0xF0;
      }
    }
    const bool now_closed = shifted == int(2 * gate.size());
    mixed += shifted != 0 && !now_closed;
    if (now_closed != closed) ++(now_closed ? closes : opens);
    closed = now_closed;
  });
  EXPECT_EQ(run.run(kFrameLimit), 0);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(triggers, 0);
  EXPECT_GE(closes, 3);
  EXPECT_LE(closes,
            ends_of_ball);  // each ball's end, the last one's too, comes before its shutdown
  EXPECT_EQ(opens, closes);
}

TEST_F(Table7Program, TheTestGamePlaysNineBallsWithoutAMailbox) {
  expect_test_game(kFrameLimit, kKeys);
}

TEST_F(Table7Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) { expect_demo_and_screenshot(); }

TEST_F(Table7Program, F10InTheOperatorMenuWritesScreenPcx) {
  const std::string keys = script("1200 tap esc\n1230 tap f10\n");
  const Outcome out =
      run("table7", "--frames 3000 --input " + keys + " -- 1---------------------------Z311");
  EXPECT_EQ(out.status, 0) << out.output;
  EXPECT_GT(std::filesystem::file_size(dir_ / "screen.pcx"), 128u);
}

}  // namespace
}  // namespace table7::test
