// Whole games of table5: played in this process to follow the turns, then the same games by
// the program started by zantor, which reads the scores from the mailbox; the test game of the
// alternate marker; a ball plunged from the lane in a multiball; a ball tilted through the plunge;
// a demo ended by a key; a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scan_codes.h"
#include "launcher/testing/table_program_fixture.h"
#include "table5_data.h"
#include "tables/table5/profile.h"

namespace table5::test {
namespace {

using engine::test::Tail;
using Table5Program = engine::test::TableProgram<5, Table5Rules, data_view, make_profile>;

TEST_F(Table5Program, GamesEndWithGameOverAndZantorReadsTheSameScores) {
  // No ball save, no extra ball here: a player may score nothing; the first one here always
  // scores.
  expect_games({{'1', '3'}, {'4', '5'}},
               {.scored = engine::test::GameChecks::Scored::kFirstPlayer});
}

TEST_F(Table5Program, TheTestGamePlaysNineBallsWithoutAMailbox) { expect_test_game(); }

// The rules' LampTables are the ones the table's data describes.
TEST(Table5Game, PlayersStartFromTheDatasLampTables) {
  const auto start = player_block_start().subspan(engine::kLampTableAt, 84);
  EXPECT_TRUE(std::equal(start.begin(), start.end(), table5_data::start_lamp_table));
  EXPECT_TRUE(std::ranges::equal(attract_lamps(), table5_data::attract_lamp_table));
}

// A multiball of ball 0, held in the saucer, and ball 1 resting in the lane: holding Space
// plunges ball 1 and counts as no nudge.
TEST(Table5Game, InAMultiballABallInTheLaneIsPlungedWithoutATilt) {
  Table5Program::GameRun run(Tail{});
  engine::GameState& g = run.engine().g;
  engine::BallState& b = g.balls;
  constexpr uint64_t kPlaced = 900;
  run.hold(300, 340, engine::scan::kSpace);
  run.at_frame(kPlaced, [&] {
    Player(g).pool_balls_lit() = 7;
    b.ball_active[0] = 1;
    b.ball_x[0] = 49, b.ball_y[0] = 222, b.ball_vx[0] = 0, b.ball_vy[0] = 0;
    b.ball_active[1] = 1;
    b.ball_x[1] = 298, b.ball_y[1] = 351, b.ball_vx[1] = 0, b.ball_vy[1] = 0;
  });
  run.hold(kPlaced + 30, kPlaced + 85, engine::scan::kSpace);
  bool plunged = false, tilted = false, ball0_held = true;
  run.every_frame([&](uint64_t frame) {
    if (frame <= kPlaced + 30) return;
    plunged = plunged || (b.ball_active[1] && b.ball_y[1] < 250);
    tilted = tilted || g.tilted;
    ball0_held = ball0_held && b.ball_x[0] == 49 && b.ball_y[0] == 222;
  });
  EXPECT_EQ(run.run(kPlaced + 150), -1);
  EXPECT_TRUE(ball0_held);
  EXPECT_TRUE(plunged);
  EXPECT_FALSE(tilted);
}

// A nudge held from before the start through the plunge tilts the ball as it leaves the lane: at
// every table angle, for either nudge and pulls of several lengths, it comes down and drains
// within a minute, resting on no wall's top.
TEST(Table5Game, ABallTiltedByANudgeHeldThroughThePlungeDrains) {
  constexpr uint64_t kPulled = 262, kMinute = 3600;
  for (const char angle : {'0', '1', '2'})
    for (const uint8_t nudge : {engine::scan::kSlash, engine::scan::kComma})
      for (const uint64_t pull : {31, 40, 60}) {
        Table5Program::GameRun run(Tail{.angle = angle});
        const engine::GameState& g = run.engine().g;
        const uint64_t end = kPulled + pull + kMinute;
        run.hold(192, end + 1, nudge);
        run.tap(kPulled - 1, engine::scan::kS);
        run.hold(kPulled, kPulled + pull, engine::scan::kSpace);
        bool tilted = false;
        run.every_frame([&](uint64_t) { tilted = tilted || g.tilted; });
        const std::string at = std::string("angle ") + angle + ", nudge " + std::to_string(nudge) +
                               ", pull " + std::to_string(pull);
        EXPECT_EQ(run.run(end), -1) << at;
        EXPECT_TRUE(tilted) << at;
        EXPECT_GE(int(g.ball_number), 2)
            << at << ": the ball at (" << g.balls.ball_x[0] << ", " << g.balls.ball_y[0] << ")";
      }
}

TEST_F(Table5Program, ADemoEndsAtAKeyAndAScreenshotShowsPlay) { expect_demo_and_screenshot(); }

}  // namespace
}  // namespace table5::test
