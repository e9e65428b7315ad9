// The end of a ball: ball save, tilt, bonus lines and totals with the multiplier, extra ball,
// the turn order of players and balls, game over with the score mailbox; the mode countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/end_of_ball.h"
#include "engine/flow_table.h"
#include "engine/game_over.h"
#include "engine/interrupts.h"
#include "engine/messages.h"
#include "engine/mode_timer.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/tests/fixture/fixture_run.h"
#include "graphics/dot_fonts.h"

namespace engine {
namespace {

using fixture::kLauncherArea;
using fixture::kMultiplierAt;

class EndOfBall : public ::testing::Test {
 protected:
  EndOfBall() {
    run.prepare_steps();
    g.sound_fx_on = 1;
    g.driver_present = 1;
    g.music_driver_entry = fixture::kDriverEntry;
    g.launcher_area = kLauncherArea;
  }

  // Runs end_of_ball; the frames it waited.
  uint64_t end_ball() {
    const uint64_t before = run.m.frames_displayed();
    EXPECT_EQ(run.run_routine(5000, [this] { end_of_ball(e); }), -2);
    return run.m.frames_displayed() - before;
  }
  int plays_of(int effect) const {
    return int(std::count_if(run.driver_calls.begin(), run.driver_calls.end(), [&](const auto& c) {
      return c.group == 3 && c.function == 1 && c.di == kLauncherArea.off + 64 * effect;
    }));
  }
  void score(uint32_t points) { add_to_score(g, points); }

  fixture::FixtureRun run;
  GameState& g = run.g;
  Engine& e = run.e;
};

TEST_F(EndOfBall, BallThatScoredNothingIsGivenBack) {
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(end_ball(), 2u);
    EXPECT_EQ(g.current_player, 1);
    EXPECT_EQ(g.ball_number, 1);
  }
  EXPECT_EQ(plays_of(7), 0);
  EXPECT_EQ(run.rules.per_ball_resets, 0);
}

TEST_F(EndOfBall, TiltedBallCountsWithoutBonusOrExtraBall) {
  g.tilted = 1;
  g.shoot_again_pending = 1;
  run.rules.target_count = 4;
  run.rules.target_total = 9000;
  end_ball();
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(player_score(g), 0u);
  EXPECT_EQ(run.rules.target_count, 0);
  EXPECT_EQ(run.rules.target_total, 0u);
  EXPECT_EQ(g.tilted, 0);
  EXPECT_EQ(g.shoot_again_pending, 0);
  EXPECT_EQ(plays_of(7), 1);
  EXPECT_EQ(plays_of(1), 0);
}

TEST_F(EndOfBall, BonusLinesCappedAt99TotalsAndMultiplier) {
  score(10);
  run.rules.target_count = 120;
  run.rules.target_total = 250;
  g.player_block[kMultiplierAt] = 3;
  const uint64_t frames = end_ball();
  const uint32_t bonus = 99 * fixture::kTargetBonus + 250;
  EXPECT_EQ(player_score(g), 10 + 3 * bonus);
  EXPECT_EQ(plays_of(1), 3);  // one per multiplier step, 3, 2, 1
  EXPECT_EQ(run.rules.target_count, 0);
  EXPECT_EQ(run.rules.target_total, 0u);
  EXPECT_EQ(g.bonus_total, 0u);
  EXPECT_EQ(run.rules.per_ball_resets, 1);
  // Two settle frames, the line and the total 120 each, three steps of 40, 180, two frames.
  EXPECT_EQ(frames, 2 + 120 + 120 + 3 * 40 + 180 + 2u);
}

TEST_F(EndOfBall, EmptyBonusIsStillPaidOnce) {
  score(10);
  end_ball();
  EXPECT_EQ(player_score(g), 10u);
  EXPECT_EQ(plays_of(1), 1);
  EXPECT_EQ(g.score_at_ball_start, 10u);
}

TEST_F(EndOfBall, ExtraBallKeepsPlayerAndBall) {
  g.players = 2;
  score(10);
  g.shoot_again_pending = 1;
  lamp_state(g, 3) = 3;
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(g.shoot_again_pending, 0);
  EXPECT_EQ(lamp_state(g, 3), 1);
}

TEST_F(EndOfBall, TwoPlayersThreeBallsThenGameOverWithTheMailbox) {
  g.players = 2;
  g.balls_per_game = 3;
  lamp_state(g, 4) = 5;  // player 1's lamp 4 was drawn: it is drawn again at their next turn
  std::vector<std::pair<int, int>> turns{{g.current_player, g.ball_number}};
  for (int ball = 0; ball < 5; ++ball) {
    score(uint32_t(100 * g.current_player));
    end_ball();
    turns.emplace_back(g.current_player, g.ball_number);
    if (ball == 1) {
      EXPECT_EQ(lamp_state(g, 4), 1) << "player 1 back with lamp 4 to draw";
    }
  }
  EXPECT_EQ(turns,
            (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}));

  // The last ball of the last player: the shutdown with the game-over screen. Keys answer it.
  score(5);
  const uint64_t now = run.m.frames_displayed();
  for (uint64_t f : {now + 100, now + 700}) {
    run.at_frame(f, [this] { g.last_scan_code = 0x39; });
    run.at_frame(f + 3, [this] { g.last_scan_code = 0xB9; });
  }
  EXPECT_EQ(run.run_routine(5000, [this] { end_of_ball(e); }), 0);
  EXPECT_EQ(g.game_over, 1);
  EXPECT_EQ(saved_score(g, 1), 300u);
  EXPECT_EQ(saved_score(g, 2), 405u);
  EXPECT_EQ(run.m.peek(kLauncherArea.seg, kLauncherArea.off), 'S');
  EXPECT_EQ(run.m.peek(kLauncherArea.seg, uint16_t(kLauncherArea.off + 1)), 'C');
  EXPECT_EQ(run.m.peekd(kLauncherArea.seg, uint16_t(kLauncherArea.off + 2)), 300u);
  EXPECT_EQ(run.m.peekd(kLauncherArea.seg, uint16_t(kLauncherArea.off + 6)), 405u);
  EXPECT_EQ(run.m.peekd(kLauncherArea.seg, uint16_t(kLauncherArea.off + 10)), 0u);
}

TEST_F(EndOfBall, GameOverScreenWaitsForAKeyAfterItsPause) {
  g.game_over = 1;
  g.players = 3;
  run.at_frame(600, [this] { g.last_scan_code = 0x1C; });
  run.at_frame(602, [this] { g.last_scan_code = 0x9C; });
  uint64_t ended = 0;
  run.run_routine(2000, [&] {
    show_game_over(e);
    ended = run.m.frames_displayed();
  });
  // 410 frames for a first key that does not come, then the scores until the key at 600.
  EXPECT_EQ(ended, 602 + 20u);
}

TEST_F(EndOfBall, ModeCountdownShows99AndEndsWithTheTablesStep) {
  run.table.profile.flow.modes.on_end = [](Engine& en) { en.g.tilt_meter = 77; };
  g.mode = 1;
  g.mode_seconds = 120;
  run.run_routine(100, [this] {
    for (int frame = 0; frame < 60; ++frame) tick_mode_timer(e);
  });
  EXPECT_EQ(g.mode_seconds, 99);
  g.mode_seconds = 1;
  for (int frame = 0; frame < 60; ++frame) tick_mode_timer(e);
  EXPECT_EQ(g.mode_seconds, 0);
  EXPECT_EQ(g.mode, 0);
  EXPECT_EQ(g.tilt_meter, 77);
}

// The tables whose mode 4 pays a million a second show what its seconds are worth; the other
// modes show their seconds.
TEST_F(EndOfBall, AValuedModeShowsWhatItsSecondsAreWorth) {
  static constexpr const char* kNames[] = {"", "ONE", "TWO", "THREE", "FOUR"};
  run.table.profile.flow.modes.names = kNames;
  struct Case {
    uint16_t mode;
    const char* shown;
  };
  for (const Case c : {Case{4, "    2000000"}, Case{1, " 2"}}) {
    SCOPED_TRACE(c.mode);
    g.mode = c.mode;
    g.mode_seconds = 3;
    g.mode_frames = 0;
    std::array<uint16_t, 1021> ticked{}, expected{};
    run.run_routine(100, [&] {
      for (int frame = 0; frame < 60; ++frame) tick_mode_timer(e, kMillionsPerSecondTimer);
      ticked = g.message_dots;
      show_message(e, kNames[c.mode], kFontMedium, style::kBreakUp, message_at(1));
      gfx::append_dots_large(e.gfx, c.shown, message_at(15, 3));
      expected = g.message_dots;
    });
    EXPECT_EQ(g.mode_seconds, 2);
    EXPECT_EQ(ticked, expected);
  }
}

// The frame count is signed: a table that sets it below 0 (to delay the countdown after a
// message) waits that much longer for the next second.
TEST_F(EndOfBall, NegativeModeFramesDelayTheNextSecond) {
  run.table.profile.flow.modes.on_end = [](Engine&) {};
  g.mode = 1;
  g.mode_seconds = 5;
  g.mode_frames = -40;
  run.run_routine(200, [this] {
    for (int frame = 0; frame < 99; ++frame) tick_mode_timer(e);
    EXPECT_EQ(g.mode_seconds, 5);
    tick_mode_timer(e);
  });
  EXPECT_EQ(g.mode_seconds, 4);
}

// A PlayerBlock of each size the tables have goes whole into the outgoing player's record and
// comes back whole.
TEST(PlayerChange, EveryTablesWholeBlockTravelsWithThePlayer) {
  for (const int size : {93, 120, 121, 133, 134, 140}) {
    GameState g;
    g.players = 2;
    g.player_block[size_t(size - 1)] = 0xAB;
    change_player(g, size, 2);
    EXPECT_EQ(g.player_records[0][size_t(size - 1)], 0xAB) << "size " << size;
    change_player(g, size, 1);
    EXPECT_EQ(g.player_block[size_t(size - 1)], 0xAB) << "size " << size;
  }
}

TEST(TwoDigits, TensOrBlankThenUnits) {
  for (const auto& [n, text] : {std::pair{0u, " 0"}, {7u, " 7"}, {42u, "42"}, {150u, "99"}}) {
    char out[3] = {};
    write_two_digits(out, n);
    EXPECT_STREQ(out, text) << n;
  }
}

}  // namespace
}  // namespace engine
