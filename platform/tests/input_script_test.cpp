/*
 * Tests InputScript: key names turned into keyboard code bytes, parsing of frame-numbered script
 * lines into an event list, the errors for bad or oversized scripts, and delivery of events to the
 * keyboard and game port as the machine reaches each retrace. Parse takes the text and a name used
 * in messages as name:line. Events come out ordered by frame, with a tap split into a press at its
 * frame and a release at the next. The last test also checks that axis values set how long the
 * game port's one-shots stay on.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/game_port.h"
#include "platform/host_file.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/tests/bytes_read.h"

namespace pc {
namespace {

using Bytes = std::vector<uint8_t>;

// key_bytes with true gives the press bytes and with false the release bytes; a name of 0x and two
// hex digits gives that code directly.
TEST(InputScript, KeyNamesGiveSetOneCodes) {
  struct Case {
    const char* name;
    Bytes down, up;
  };
  const Case cases[] = {
      {"esc", {0x01}, {0x81}},
      {"enter", {0x1C}, {0x9C}},
      {"space", {0x39}, {0xB9}},
      {"lshift", {0x2A}, {0xAA}},
      {"rshift", {0x36}, {0xB6}},
      {"lctrl", {0x1D}, {0x9D}},
      {"lalt", {0x38}, {0xB8}},
      {"left", {0xE0, 0x4B}, {0xE0, 0xCB}},
      {"right", {0xE0, 0x4D}, {0xE0, 0xCD}},
      {"up", {0xE0, 0x48}, {0xE0, 0xC8}},
      {"down", {0xE0, 0x50}, {0xE0, 0xD0}},
      {"a", {0x1E}, {0x9E}},
      {"z", {0x2C}, {0xAC}},
      {"q", {0x10}, {0x90}},
      {"1", {0x02}, {0x82}},
      {"0", {0x0B}, {0x8B}},
      {"comma", {0x33}, {0xB3}},
      {"period", {0x34}, {0xB4}},
      {"slash", {0x35}, {0xB5}},
      {"f1", {0x3B}, {0xBB}},
      {"f10", {0x44}, {0xC4}},
      {"f11", {0x57}, {0xD7}},
      {"f12", {0x58}, {0xD8}},
      {"0x2d", {0x2D}, {0xAD}},
  };
  for (const Case& c : cases) {
    const std::optional<KeyCode> key = key_by_name(c.name);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key_bytes(*key, true), c.down) << c.name;
    EXPECT_EQ(key_bytes(*key, false), c.up) << c.name;
  }
  // Names are lower case only, function keys stop at f12, and the raw form needs two digits below
  // 0x80.
  for (const char* bad : {"A", "f13", "f0", "0x80", "0x1", "shift", ""})
    EXPECT_FALSE(key_by_name(bad)) << bad;
}

TEST(InputScript, EventsInFrameOrderWithTapsSplit) {
  // Comments after #, blank lines, leading spaces and CRLF endings are all accepted.
  const InputScript s = InputScript::parse(
      "# a comment line\n"
      "10 tap space   # plunger\n"
      "\n"
      "  3 down left\r\n"
      "3 joy 2 down\n"
      "4 joy-axis 0 255\n",
      "test");
  const auto& e = s.events();
  ASSERT_EQ(e.size(), 5u);
  // Sorted by frame, so the frame-3 events come first, in the order they were written, though the
  // tap at 10 was written earlier.
  EXPECT_EQ(e[0].frame, 3u);
  EXPECT_EQ(e[0].bytes(), (Bytes{0xE0, 0x4B}));
  EXPECT_EQ(e[1].kind, ScriptEvent::Kind::kJoyButton);
  // "joy 2" becomes button 1, so script button numbers count from 1.
  EXPECT_EQ(e[1].button, 1);
  EXPECT_TRUE(e[1].pressed);
  EXPECT_EQ(e[2].kind, ScriptEvent::Kind::kJoyAxes);
  EXPECT_EQ(e[2].y, 255);
  EXPECT_EQ(e[3].frame, 10u);
  EXPECT_EQ(e[3].bytes(), Bytes{0x39});
  // The tap's release lands one frame later, at 11.
  EXPECT_EQ(e[4].frame, 11u);
  EXPECT_EQ(e[4].bytes(), Bytes{0xB9});
  EXPECT_TRUE(s.uses_joystick());
}

TEST(InputScript, MalformedLinesAreNamed) {
  struct Case {
    const char* text;
    const char* message;
  };
  // A frame number of 2^64-1 is accepted for up, but a tap there has no following frame, and one
  // past it no longer parses as a frame number.
  const Case cases[] = {
      {"1 down space\nx down space\n", "keys.txt:2: expected a frame number, not 'x'"},
      {"-1 down space\n", "keys.txt:1: expected a frame number"},
      {"5\n", "keys.txt:1: expected down, up, tap"},
      {"5 press space\n", "keys.txt:1: unknown event 'press'"},
      {"\n\n5 down spacebar\n", "keys.txt:3: unknown key 'spacebar'"},
      {"5 \x1b[2J a\n", "keys.txt:1: unknown event '\\x1B[2J'"},
      {"\xEF\xBB\xBF"
       "5 tap a\n",
       "keys.txt:1: starts with a UTF-8 byte-order mark (\\xEF\\xBB\\xBF)"},
      {"5 down\n", "keys.txt:1: down takes one key name"},
      {"5 tap a b\n", "keys.txt:1: tap takes one key name"},
      {"5 joy 5 down\n", "keys.txt:1: expected 'joy BUTTON down|up'"},
      {"5 joy 1 pressed\n", "keys.txt:1: expected 'joy BUTTON down|up'"},
      {"5 joy-axis 0 256\n", "keys.txt:1: expected 'joy-axis X Y'"},
      {"5 joy-axis 10\n", "keys.txt:1: expected 'joy-axis X Y'"},
      {"18446744073709551615 tap a\n",
       "keys.txt:1: tap at the last frame number has no next frame"},
      {"18446744073709551615 up a\n18446744073709551616 down a\n",
       "keys.txt:2: expected a frame number"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::parse(c.text, "keys.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A file that cannot be opened also raises ScriptError.
  EXPECT_THROW(InputScript::load("/nonexistent/keys.txt"), ScriptError);
}

TEST(InputScript, ALongBadWordIsQuotedShort) {
  // 41 characters is just over the 40 quoted in full, so both words are cut to 40 and end in
  // "...".
  for (const std::string& word : {std::string(50000, 'x'), std::string(41, 'y')}) {
    try {
      InputScript::parse("1 down " + word + "\n", "keys.txt");
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), "keys.txt:1: unknown key '" + word.substr(0, 40) + "...'");
    }
  }
}

// A sparse 200 MB file: refused by its size, with nothing of it read.
TEST(InputScript, AHugeFileIsRefusedUnread) {
  const std::string path =
      std::filesystem::temp_directory_path() / ("huge_script_" + std::to_string(::getpid()));
  // truncate sets the size without writing data, so the files cost no disk; the second is one byte
  // over kMaxHostInput.
  for (const uint64_t size : {uint64_t(200) << 20, uint64_t(kMaxHostInput) + 1}) {
    std::ofstream(path).close();
    ASSERT_EQ(::truncate(path.c_str(), off_t(size)), 0);
    const uint64_t before = test::bytes_read_so_far();
    try {
      InputScript::load(path);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), path + ": larger than an input script can be (16 MiB)");
    }
    // Less than 64 KiB read shows the refusal came from the size, not from reading the file.
    EXPECT_LT(test::bytes_read_so_far() - before, 65536u);
  }
  std::filesystem::remove(path);
}

TEST(InputScript, EventsReachTheDevicesAtTheirRetraces) {
  Machine m;
  InputScript s = InputScript::parse("0 down a\n2 joy 1 down\n2 joy-axis 10 20\n", "t");
  m.game_port().set_present(true);
  m.cli();
  // start delivers frame 0's events at once, so the key press is already at port 0x60.
  s.start(m);
  EXPECT_EQ(m.in(0x60), 0x1E);  // frame 0: before the program runs
  m.retrace(Frame{});
  // Buttons read as a set bit while released: bit 4 is set after frame 0 and clears at frame 2,
  // when the script presses button 1.
  EXPECT_EQ(m.in(0x201) & 0x10, 0x10);
  m.retrace(Frame{.number = 2});
  EXPECT_EQ(m.in(0x201) & 0x10, 0x00);
  // Writing to port 0x201 starts the one-shots; bit 0 stays set for kBaseTicks plus kTicksPerStep
  // per unit of x, bit 1 the same for y, so 10 and 20 end at different times.
  m.out(0x201, 0);
  const Ticks start = m.now();
  while (m.in(0x201) & 0x01) m.wait();
  EXPECT_EQ(m.now() - start, GamePort::kBaseTicks + 10 * GamePort::kTicksPerStep);
  while (m.in(0x201) & 0x02) m.wait();
  EXPECT_EQ(m.now() - start, GamePort::kBaseTicks + 20 * GamePort::kTicksPerStep);
}

TEST(GamePort, AbsentJoystickReadsAllOnes) {
  Machine m;
  m.out(0x201, 0);
  // With no joystick every bit reads 1, both right after the one-shots are started and long after.
  EXPECT_EQ(m.in(0x201), 0xFF);
  m.consume(10000);
  EXPECT_EQ(m.in(0x201), 0xFF);
  Machine with;
  with.game_port().set_present(true);
  EXPECT_EQ(with.in(0x201), 0xF0);  // one-shots not started, no button down
}

}  // namespace
}  // namespace pc
