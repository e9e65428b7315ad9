// The game tests of a table program: its folder of programs, its run in this process, and the
// checks the tables make alike.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "launcher/testing/game_play.h"

namespace engine::test {

// A game of the launcher: players and balls as its tail gives them, on the keyboard or the
// joystick.
struct LauncherGame {
  char players, balls;
  GameInput input = GameInput::kSpace;
};

// How a table's games go, besides ending at game over with zantor reporting the same scores.
struct GameChecks {
  enum class Scored : uint8_t { kNobodySure, kFirstPlayer, kEveryPlayer };

  uint64_t frames = kGameFrameLimit;
  uint64_t flip_period = 0;  // as in GameKeys
  // A ball may play again (saved, or having scored nothing): at least players x balls turns;
  // else the turns are turn_order() exactly.
  bool balls_played_again = false;
  // Who has surely scored by game over: without a ball save a player may score nothing.
  Scored scored = Scored::kEveryPlayer;
  bool names_table = true;  // zantor's --table; table1 is its default
};

class TableProgramTest : public ProgramDir {
 protected:
  TableProgramTest(std::string programs, int table, MakeRun make_run);

  // Each game played in this process, then by zantor with the table program.
  void expect_games(std::initializer_list<LauncherGame> games, const GameChecks& checks = {});
  // The test game of the alternate marker: one player's nine balls, and no mailbox.
  void expect_test_game(uint64_t frames = kGameFrameLimit, const GameKeys& keys = {});
  // A demo ends at a key held past a bonus count (a key tapped while the demo counts a bonus is
  // read by no frame): the program's status is 0, not the frame limit's 124. Returns the input
  // script, for the same demo by zantor.
  std::string expect_demo_ends_at_a_key();
  // That, and a screenshot of the table in play.
  void expect_demo_and_screenshot();

  int table_number_;
  MakeRun make_run_;
};

}  // namespace engine::test
