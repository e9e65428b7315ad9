// Whole games of table4: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; one player on the
// keyboard and two on the joystick; the start refused without the launcher; a demo ended by a
// key; a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "launcher/testing/table_program_fixture.h"
#include "tables/table4/profile.h"

namespace table4::test {
namespace {

using engine::test::GameInput;
using engine::test::Tail;

// A ball that scored nothing plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;

using Table4Program = engine::test::TableProgram<4, Table4Rules, data_view, make_profile>;

TEST_F(Table4Program, GamesOnKeyboardOrJoystickEndAtGameOverAndZantorReadsTheScores) {
  expect_games({{'1', '7', GameInput::kSpace}, {'2', '7', GameInput::kJoystick}},
               {.frames = kFrameLimit, .balls_played_again = true});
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

TEST_F(Table4Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) { expect_demo_and_screenshot(); }

}  // namespace
}  // namespace table4::test
