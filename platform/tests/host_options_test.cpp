/*
 * Checks parse_host_options, which fills a HostOptions from argv and returns an empty string on
 * success or an error message otherwise. Options take their value either as the next word or after
 * '='. Everything after -- becomes the DOS command tail, each word preceded by a space, even words
 * that look like options.
 */
#include "platform/host_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc {
namespace {

std::string parse(std::vector<const char*> args, HostOptions& out) {
  // Puts a program name first, as a real argv has.
  args.insert(args.begin(), "prog");
  return parse_host_options(int(args.size()), args.data(), out);
}

TEST(HostOptions, EveryOptionAndTheTail) {
  HostOptions o;
  ASSERT_EQ(
      parse({"--headless", "--frames", "10", "--input=keys.txt", "--screenshot", "a.png", "--dir",
             "d", "--wav", "s.wav", "--scale=3", "--fullscreen", "--", "D", "3", "--frames"},
            o),
      "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 10u);
  EXPECT_EQ(o.input, "keys.txt");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.dir, "d");
  EXPECT_EQ(o.wav, "s.wav");
  EXPECT_EQ(o.scale, 3);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.tail, " D 3 --frames");  // DOS puts a space before each word

  HostOptions none;
  ASSERT_EQ(parse({}, none), "");
  EXPECT_EQ(none.tail, "");
  // Without --frames, frames stays zero.
  EXPECT_FALSE(none.frames);
}

TEST(HostOptions, BadLinesSayWhatIsWrong) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  const std::string long_word(126, 'x');  // with its leading space: 127 characters
  // Each message only has to contain the fragment; the tail counts the leading space of every
  // word, so a 126-character word makes 127 and is refused.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a number"},
      {{"--frames", "0"}, "positive whole number"},
      {{"--frames", "12x"}, "positive whole number"},
      {{"--scale", "-1"}, "whole number from 1 to 16"},
      {{"--scale", "17"}, "whole number from 1 to 16, not '17'"},
      {{"--scale", "2147483647"}, "whole number from 1 to 16"},
      {{"--input"}, "--input needs a file name"},
      {{"--headless=yes"}, "takes no value"},
      {{"--sound"}, "unknown option '--sound'"},
      {{"D"}, "unknown option 'D'"},
      {{"--wav", "x.wav"}, "--wav needs --headless"},
      {{"--", long_word.c_str()}, "127 characters"},
  };
  for (const Case& c : cases) {
    HostOptions o;
    const std::string error = parse(c.args, o);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // Hostile values come back short and harmless.
  const std::string huge(131000, '9');
  HostOptions h;
  // A long value is quoted with only its first 40 characters followed by "...".
  EXPECT_EQ(parse({"--frames", huge.c_str()}, h),
            "--frames needs a positive whole number, not '" + huge.substr(0, 40) + "...'");
  // The escape byte is shown as \x1B instead of reaching the terminal.
  EXPECT_EQ(parse({"--\x1b[2J"}, h),
            "unknown option '--\\x1B[2J' (the DOS command line goes after --)");
  HostOptions o;
  const std::string fits(125, 'x');
  EXPECT_EQ(parse({"--", fits.c_str()}, o), "");
  // 125 characters plus the leading space give the largest tail accepted, 126.
  EXPECT_EQ(o.tail.size(), 126u);
}

TEST(HostOptions, HelpListsEveryOption) {
  // Only checks that every option name appears somewhere in the help text.
  const std::string help = host_options_help("table1");
  for (const char* option : {"--headless", "--frames", "--input", "--screenshot", "--dir", "--wav",
                             "--scale", "--fullscreen", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace pc
