// Whole games of table1: played in this process to follow the turns, then the same games by
// the program itself, started by the launcher zantor, which reads the scores from the mailbox;
// a screenshot and a demo ended by a key.
#include <gtest/gtest.h>

#include <string>

#include "launcher/testing/table_program_fixture.h"
#include "tables/table1/profile.h"

namespace table1::test {
namespace {

using Table1Program = engine::test::TableProgram<1, Table1Rules, data_view, make_profile>;

constexpr engine::test::GameChecks kChecks{.names_table = false};

TEST_F(Table1Program, OnePlayerThreeBallsEndsWithGameOverAndZantorReadsTheScore) {
  expect_games({{'1', '3'}}, kChecks);
}

TEST_F(Table1Program, FourPlayersFiveBallsTakeTurnsAndZantorReadsEachScore) {
  expect_games({{'4', '5'}}, kChecks);
}

TEST_F(Table1Program, ADemoEndsAtAKeyAfterTheAttractScroll) {
  const std::string keys = expect_demo_ends_at_a_key();
  const Outcome launched = run("zantor", "--demo --frames 3000 --input " + keys);
  EXPECT_EQ(launched.status, 0) << launched.output;
  EXPECT_EQ(launched.output, "Demo ended.\n");
}

TEST_F(Table1Program, AScreenshotOfTheTableInPlay) {
  EXPECT_TRUE(screenshot_of_play("table1", 600));
}

}  // namespace
}  // namespace table1::test
