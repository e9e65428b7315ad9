// Whole games of table6: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the refused tails,
// the balls digit, the joystick from an input script, a demo ended by a key; a screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "launcher/testing/table_program_fixture.h"
#include "tables/table6/profile.h"

namespace table6::test {
namespace {

using engine::test::Tail;
using Table6Program = engine::test::TableProgram<6, Table6Rules, data_view, make_profile>;

TEST_F(Table6Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  expect_games({{'1', '3'}, {'4', '9'}}, {.scored = engine::test::GameChecks::Scored::kNobodySure});
}

TEST_F(Table6Program, TailsWithoutTheFormatMarkerAreRefused) {
  for (const std::string tail : {"1", "5---------------------------Z311", "1--TG"}) {
    const Outcome out = run("table6", "--headless -- " + tail);
    EXPECT_EQ(out.status, 0) << tail;
    EXPECT_EQ(out.output, "This can only be run through ZOVEDAR.EXE") << tail;
  }
}

TEST_F(Table6Program, TheBallsDigitTakesOneToNineAndZeroKeepsThree) {
  for (const auto& [digit, balls] : {std::pair{'7', 7}, std::pair{'0', 3}, std::pair{'x', 3}}) {
    GameRun run(Tail{.balls = digit});
    run.run(300);
    EXPECT_EQ(run.g.balls_per_game, balls) << digit;
  }
}

TEST_F(Table6Program, TheJoysticksPlungerButtonPullsUnlessItWasHeldAtStart) {
  // The screen as the ball waits in the lane, with the input script's game-port buttons.
  const auto screen = [this](const std::string& name, const std::string& events) {
    const Outcome out = run("table6", "--frames 460 --screenshot " + name + " --input " +
                                          script(events) + " -- 1---------------------------Z311");
    EXPECT_EQ(out.status, 124) << out.output;
    std::ifstream png(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(png), {});
  };
  const std::string still = screen("still.png", "10 joy 1 down\n11 joy 1 up\n");
  const std::string pulled = screen("pulled.png", "400 joy 3 down\n");
  const std::string held_at_start = screen("held.png", "0 joy 3 down\n");
  EXPECT_FALSE(still.empty());
  EXPECT_NE(pulled, still);
  EXPECT_EQ(held_at_start, still) << "a button held at start turns the joystick off";
}

TEST_F(Table6Program, ADemoPlaysUntilAKeyAndAScreenshotShowsPlay) {
  const std::string keys = script("2500 down a\n2510 up a\n");
  const Outcome demo =
      run("table6", "--frames 4000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(demo.status, 0) << demo.output;  // not 124: the demo ended at the key
  EXPECT_TRUE(screenshot_of_play("table6", 600));
}

}  // namespace
}  // namespace table6::test
