/*
 * Test helpers that play a table game in two ways. play_game drives a ProgramRun in process;
 * ProgramDir runs built programs in a temporary directory made for each test. Both take their
 * schedule from game_keys and space_presses, as held keys in one case and as input-script text in
 * the other. play_game records each change of turn, frame by frame, and reads back the mailbox and
 * saved scores for all four players.
 */
#include "launcher/testing/game_play.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "launcher/score_mailbox.h"
#include "platform/game_port.h"

namespace engine::test {

// Presses start at frames 300, 900, 1500 and so on, each held for 70 frames. There are none when
// frames is 300 or less.
std::vector<std::pair<uint64_t, uint64_t>> space_presses(uint64_t frames) {
  std::vector<std::pair<uint64_t, uint64_t>> presses;
  for (uint64_t f = 300; f < frames; f += 600) presses.emplace_back(f, f + 70);
  return presses;
}

namespace {

constexpr int kPlungerButton = 2;  // the port's button 2 (the script's joy 3), bit 40h
constexpr uint8_t kKeyA = 0x1E;    // no command in play

}  // namespace

std::vector<KeyHold> game_keys(uint64_t frames, const GameKeys& keys) {
  std::vector<KeyHold> holds;
  if (keys.input == GameInput::kSpace) {
    for (auto [down, up] : space_presses(frames))
      holds.push_back({down, up, scan::kSpace, "space"});
  }
  // With a flip period, both Shift keys are held together for 8 frames at each multiple of the
  // period.
  if (keys.flip_period == 0) return holds;
  for (uint64_t f = keys.flip_period; f < frames; f += keys.flip_period) {
    holds.push_back({f, f + 8, scan::kLeftShift, "lshift"});
    holds.push_back({f, f + 8, scan::kRightShift, "rshift"});
  }
  return holds;
}

// The order is ball-major. Two players over 3 balls gives (1,1), (2,1), (1,2), (2,2), (1,3),
// (2,3).
std::vector<Turn> turn_order(int players, int balls) {
  std::vector<Turn> turns;
  for (int b = 1; b <= balls; ++b)
    for (int p = 1; p <= players; ++p) turns.push_back({p, b});
  return turns;
}

Played play_game(const MakeRun& make_run, const Tail& tail, uint64_t frames, const GameKeys& keys) {
  const std::unique_ptr<ProgramRun> run = make_run(tail);
  for (const KeyHold& k : game_keys(frames, keys)) run->hold(k.down, k.up, k.code);
  pc::GamePort& port = run->machine().game_port();
  port.set_present(keys.input == GameInput::kJoystick);
  if (keys.input == GameInput::kJoystick) {
    for (auto [down, up] : space_presses(frames)) {
      // The lambdas hold `port` by reference. That is valid because every frame runs inside
      // run->run below, while `run` is still alive.
      run->at_frame(down, [&port] { port.set_button(kPlungerButton, true); });
      run->at_frame(up, [&port] { port.set_button(kPlungerButton, false); });
      run->tap(up, kKeyA);
    }
  }
  const GameState& g = run->engine().g;
  Played out;
  // Repeated values are collapsed, so each entry marks a change of player or ball.
  run->every_frame([&](uint64_t) {
    const Turn now{g.current_player, g.ball_number};
    if (out.turns.empty() || !(out.turns.back() == now)) out.turns.push_back(now);
  });
  out.exit_code = run->run(frames);
  out.mailbox_written = run->mailbox_written();
  out.last_ball = g.ball_number;
  for (int p = 1; p <= 4; ++p) {
    out.mailbox.push_back(run->mailbox_score(p));
    out.saved.push_back(saved_score(g, p));
  }
  // The last change is the game-over ball number.
  if (!out.turns.empty() && out.turns.back().ball > tail.balls - '0') out.turns.pop_back();
  return out;
}

ProgramDir::ProgramDir(std::string programs, std::string table)
    : programs_(std::move(programs)), table_(std::move(table)) {}

void ProgramDir::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The test name and process id keep parallel test runs out of each other's directories.
  dir_ = std::filesystem::temp_directory_path() /
         (table_ + "-" + std::string(test->name()) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir_);
}

void ProgramDir::TearDown() { std::filesystem::remove_all(dir_); }

ProgramDir::Outcome ProgramDir::run(const std::string& program, const std::string& args) {
  // Paths are single-quoted but `args` are not. The status is -1 when the program did not exit
  // normally.
  const std::string command = "cd '" + dir_.string() + "' && '" + programs_ + "/" + program +
                              "' --headless " + args + " > output.txt 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(dir_ / "output.txt");
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

std::string ProgramDir::script(const std::string& text) {
  // Each call overwrites game.input, so only the latest script exists.
  std::ofstream(dir_ / "game.input") << text;
  return (dir_ / "game.input").string();
}

ProgramDir::Outcome ProgramDir::zantor_game(const std::string& game, uint64_t frames,
                                            const GameKeys& keys) {
  std::string text;
  for (const KeyHold& k : game_keys(frames, keys)) {
    // A hold from 300 to 370 becomes "300 down space" and "370 up space".
    text += std::to_string(k.down) + " down " + k.name + "\n" + std::to_string(k.up) + " up " +
            k.name + "\n";
  }
  if (keys.input == GameInput::kJoystick) {
    const std::string button = std::to_string(kPlungerButton + 1);
    for (auto [down, up] : space_presses(frames)) {
      const std::string u = std::to_string(up);
      text += std::to_string(down) + " joy " + button + " down\n" + u + " joy " + button + " up\n" +
              u + " tap a\n";
    }
  }
  return run("zantor", game + " --frames " + std::to_string(frames) + " --input " + script(text));
}

bool ProgramDir::screenshot_of_play(const std::string& program, int frames) {
  const std::string keys = script("300 down space\n340 up space\n");
  const Outcome out =
      run(program, "--frames " + std::to_string(frames) + " --screenshot play.png --input " + keys +
                       " -- 1---------------------------Z311");
  EXPECT_EQ(out.status, 124) << out.output;
  std::ifstream png(dir_ / "play.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one byte followed by "PNG".
  return std::string(magic + 1, 3) == "PNG";
}

std::string ProgramDir::score_lines(const std::vector<uint32_t>& scores, int players) {
  std::string lines;
  for (int p = 1; p <= players; ++p)
    lines += "PLAYER " + std::to_string(p) + "  " + launcher::grouped(scores[size_t(p - 1)]) + "\n";
  return lines;
}

}  // namespace engine::test
