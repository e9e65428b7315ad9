// Whole games of table2 in this process and by the program started by zantor, a demo ended by
// a key, and a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "launcher/testing/table_program_fixture.h"
#include "tables/table2/profile.h"

namespace table2::test {
namespace {

using Table2Program = engine::test::TableProgram<2, Table2Rules, data_view, make_profile>;

TEST_F(Table2Program, OnePlayerThreeBallsEndsWithGameOverAndZantorReadsTheScore) {
  expect_games({{'1', '3'}});
}

TEST_F(Table2Program, FourPlayersFiveBallsTakeTurnsAndZantorReadsEachScore) {
  expect_games({{'4', '5'}});
}

TEST_F(Table2Program, ADemoEndsAtAKeyAfterTheAttractScroll) {
  const std::string keys = script("1500 tap a\n");
  const Outcome out =
      run("table2", "--frames 3000 --input " + keys + " -- D---------------------------Z311");
  EXPECT_EQ(out.status, 0) << out.output;  // not 124: the demo ended before the limit
}

TEST_F(Table2Program, AScreenshotOfTheTableInPlay) {
  EXPECT_TRUE(screenshot_of_play("table2", 600));
}

}  // namespace
}  // namespace table2::test
