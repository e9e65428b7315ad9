// zantor's command line: the game chosen, the host options passed on, one clear line for a bad
// option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launch_options.h"

namespace launcher {
namespace {

// Puts the program name first as argv[0], as a real command line has it. The returned string is
// the error message, and it is empty on success.
std::string parse(std::vector<const char*> args, ZantorCommand& out) {
  args.insert(args.begin(), "zantor");
  return parse_zantor_options(int(args.size()), args.data(), out);
}

TEST(LaunchOptions, NoOptionsIsTableOneForOnePlayerWithThreeBallsAndSound) {
  ZantorCommand c;
  EXPECT_EQ(parse({}, c), "");
  EXPECT_EQ(c.game.table, 1);
  EXPECT_EQ(c.game.players, 1);
  EXPECT_FALSE(c.game.demo);
  EXPECT_EQ(c.game.balls, 3);
  EXPECT_EQ(c.game.angle, 1);
  EXPECT_TRUE(c.game.sound_fx);
  EXPECT_TRUE(c.game.music);
  EXPECT_FALSE(c.game.no_timer);
  EXPECT_FALSE(c.game.palette_flippers);
  // With no host option given, nothing is forwarded to the host.
  EXPECT_TRUE(c.host_args.empty());
}

TEST(LaunchOptions, EveryOptionAndTheHostOptionsPassedOn) {
  ZantorCommand c;
  EXPECT_EQ(parse({"--table", "6", "--players=3", "--balls", "7", "--angle", "0", "--no-fx",
                   "--no-music", "--no-timer", "--palette-flippers", "--headless", "--frames", "90",
                   "--dir=games", "--driver-log", "calls.txt"},
                  c),
            "");
  EXPECT_EQ(c.game.table, 6);
  EXPECT_EQ(c.game.players, 3);
  EXPECT_EQ(c.game.balls, 7);
  EXPECT_EQ(c.game.angle, 0);
  EXPECT_FALSE(c.game.sound_fx);
  EXPECT_FALSE(c.game.music);
  EXPECT_TRUE(c.game.no_timer);
  EXPECT_TRUE(c.game.palette_flippers);
  EXPECT_EQ(c.driver_log, "calls.txt");
  // Host options are forwarded in their given order and form, with --dir=games left unsplit. They
  // are also parsed into c.host. --driver-log stays with zantor and is not forwarded.
  EXPECT_EQ(c.host_args, (std::vector<std::string>{"--headless", "--frames", "90", "--dir=games"}));
  EXPECT_TRUE(c.host.headless);
  EXPECT_EQ(c.host.frames, 90u);
  EXPECT_EQ(c.host.dir, "games");

  ZantorCommand demo;
  EXPECT_EQ(parse({"--demo"}, demo), "");
  EXPECT_TRUE(demo.game.demo);
  // --demo alone keeps the one-player default, since --players together with --demo is refused.
  EXPECT_EQ(demo.game.players, 1);
}

TEST(LaunchOptions, BadOptionsSayWhatIsWrong) {
  // A 131000-digit value checks that the message quotes only its first 40 characters, followed by
  // "...".
  const std::string huge(131000, '7');
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--table", "8"}, "--table needs a number from 1 to 7, not '8'"},
      {{"--table", "\x1b]0;x\x07"}, "--table needs a number from 1 to 7, not '\\x1B]0;x\\x07'"},
      {{"--players"}, "--players needs a number from 1 to 4"},
      {{"--players", "0"}, "--players needs a number from 1 to 4, not '0'"},
      {{"--angle", "3"}, "--angle needs a number from 0 to 2, not '3'"},
      {{"--balls", "10"}, "--balls needs a number from 1 to 9, not '10'"},
      {{"--balls", "4"}, "--balls: table1 plays 3 or 5 balls"},
      {{"--demo", "--players", "2"}, "--demo and --players exclude each other"},
      {{"--no-fx=1"}, "--no-fx takes no value"},
      {{"--", "1"}, "zantor writes the table's DOS command line itself: nothing goes after --"},
      {{"--tabel", "2"}, "unknown option '--tabel'"},
      {{"--frames", "soon"}, "--frames needs a positive whole number, not 'soon'"},
      {{"--wav", "a.wav"}, "--wav needs --headless (the window plays the sound itself)"},
  };
  for (const auto& c : cases) {
    ZantorCommand out;
    // Printing the first argument names the failing case.
    EXPECT_EQ(parse(c.args, out), c.error) << c.args[0];
  }
  ZantorCommand hostile;
  EXPECT_EQ(parse({"--balls", huge.c_str()}, hostile),
            "--balls needs a number from 1 to 9, not '" + huge.substr(0, 40) + "...'");
  ZantorCommand four;
  EXPECT_EQ(parse({"--table", "4", "--balls", "4"}, four), "");
}

// The help's ball counts come from every table's rows, grouped by what the tables accept.
TEST(LaunchOptions, HelpSaysWhichTablesTakeWhichBalls) {
  EXPECT_NE(zantor_help().find("(default 3; tables 4 and 6 take 1-9, the others 3 or 5)"),
            std::string::npos);
}

}  // namespace
}  // namespace launcher
