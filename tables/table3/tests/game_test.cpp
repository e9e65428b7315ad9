// Whole games of table3: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; a demo ended by a key; a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "launcher/testing/table_program_fixture.h"
#include "tables/table3/profile.h"

namespace table3::test {
namespace {

// A saved ball plays again, so games run longer than the launcher's default.
constexpr uint64_t kFrameLimit = 250'000;

using Table3Program = engine::test::TableProgram<3, Table3Rules, data_view, make_profile>;

TEST_F(Table3Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  expect_games({{'1', '3'}, {'4', '5'}}, {.frames = kFrameLimit, .balls_played_again = true});
}

TEST_F(Table3Program, TheTestGamePlaysNineBallsWithoutAMailbox) { expect_test_game(kFrameLimit); }

TEST_F(Table3Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) { expect_demo_and_screenshot(); }

}  // namespace
}  // namespace table3::test
