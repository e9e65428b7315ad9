// Whole games of a table: played in this process with space pressed at fixed frames (to follow
// the turns), and the same games by the program itself, started by the launcher zantor, which
// reads the scores from the mailbox.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/program_run.h"

namespace engine::test {

constexpr uint64_t kGameFrameLimit = 200'000;

// Space held for 70 frames every 600 up to `frames`: a ball in the lane is plunged, a ball in
// play is nudged until it tilts, the game-over screen takes it as its key.
std::vector<std::pair<uint64_t, uint64_t>> space_presses(uint64_t frames = kGameFrameLimit);

// What the player presses at those times: space, or the joystick's plunger button (with a key
// tapped as it is let go, which only the game-over screen takes: it waits for the keyboard).
enum class GameInput : uint8_t { kSpace, kJoystick };

struct Turn {
  int player, ball;
  friend bool operator==(const Turn&, const Turn&) = default;
};

// A key held over frames down..up: its scan code, and its name in input scripts.
struct KeyHold {
  uint64_t down, up;
  uint8_t code;
  const char* name;
};

// The keys of a whole game: space_presses() (or the joystick's plunger button at those times),
// and with a flip period both flippers tapped for 8
// frames that often (on a table where a ball can run from the plunger to the drain scoring
// nothing, which gives the same ball again).
struct GameKeys {
  uint64_t flip_period = 0;  // 0: the flippers are never pressed
  GameInput input = GameInput::kSpace;
};
std::vector<KeyHold> game_keys(uint64_t frames, const GameKeys& keys);

// The turns of a game of `players` players and `balls` balls, in order.
std::vector<Turn> turn_order(int players, int balls);

struct Played {
  int exit_code;
  std::vector<Turn> turns;
  std::vector<uint32_t> mailbox;  // players 1-4
  std::vector<uint32_t> saved;    // the save records' scores
  bool mailbox_written;
  int last_ball;  // the game-over ball number
};

using MakeRun = std::function<std::unique_ptr<ProgramRun>(const Tail&)>;

// Plays one game in this process on the run `make_run` gives for the tail.
Played play_game(const MakeRun& make_run, const Tail& tail, uint64_t frames = kGameFrameLimit,
                 const GameKeys& keys = {});

// The program itself (from TABLE_PROGRAMS), in a directory of its own.
class ProgramDir : public ::testing::Test {
 protected:
  ProgramDir(std::string programs, std::string table);
  void SetUp() override;
  void TearDown() override;

  struct Outcome {
    int status;
    std::string output;
  };
  Outcome run(const std::string& program, const std::string& args);
  // An input script of the given events, in the test's directory.
  std::string script(const std::string& text);
  // The game played by zantor with the table program, with the keys of game_keys().
  Outcome zantor_game(const std::string& game, uint64_t frames = kGameFrameLimit,
                      const GameKeys& keys = {});
  // The program run to `frames` with the ball plunged at frame 300, and its screenshot written
  // as a PNG file.
  bool screenshot_of_play(const std::string& program, int frames);
  // zantor's report of the scores.
  static std::string score_lines(const std::vector<uint32_t>& scores, int players);

  std::string programs_, table_;
  std::filesystem::path dir_;
};

}  // namespace engine::test
