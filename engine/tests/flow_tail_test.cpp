// The launcher's command tail: which tails are refused, and what each position sets.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/command_tail.h"
#include "engine/launch.h"
#include "engine/tests/fixture/fixture_run.h"
#include "tables/registry.h"

namespace engine {
namespace {

using fixture::Tail;

// Pairs the outcome with the state the parser wrote, so each test can check both.
struct Parsed {
  TailOutcome outcome;
  GameState g;
};

// Lays the tail text into a zeroed 256-byte PSP image starting at tail::kFirst. It presets gravity
// to p9, default 4, so the angle's effect shows against a known value, then parses with the chosen
// table's flow rows.
Parsed parse(const Tail& tail, int table = 1, uint16_t p9 = 4) {
  std::array<uint8_t, 256> psp{};
  const std::string text = tail.text();
  for (size_t i = 0; i < text.size(); ++i) psp[tail::kFirst + i] = uint8_t(text[i]);
  Parsed p{TailOutcome::kRefused, {}};
  p.g.params.gravity = p9;
  p.outcome = parse_command_tail(psp.data(), tables::rows_of(table).flow, p.g);
  return p;
}

TEST(CommandTail, FarAddressesRoundTrip) {
  char text[8];
  tail::encode_far({.seg = 0x1234, .off = 0xABCD}, text);
  // Each byte becomes two characters, high nibble first, as '0' plus the nibble: offset low byte
  // 0xCD gives "<=", and segment high byte 0x12 gives "12".
  EXPECT_EQ(std::string(text, 8), "<=:;3412");  // offset low, high, segment low, high
  const auto back = tail::decode_far(reinterpret_cast<const uint8_t*>(text));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (pc::FarPtr{.seg = 0x1234, .off = 0xABCD}));
}

struct PlayersCase {
  const char* name;
  Tail tail;
  int table;
  TailOutcome outcome;
  uint8_t players;
  uint8_t demo;
};

class Players : public ::testing::TestWithParam<PlayersCase> {};

// Only accepted tails have their player count and demo flag checked.
TEST_P(Players, AcceptOrRefuse) {
  const PlayersCase& c = GetParam();
  const Parsed p = parse(c.tail, c.table);
  EXPECT_EQ(p.outcome, c.outcome);
  if (c.outcome == TailOutcome::kRefused) return;
  EXPECT_EQ(p.g.players, c.players);
  EXPECT_EQ(p.g.demo, c.demo);
}

Tail with(char players, bool marker, bool alternate = false) {
  Tail t;
  t.players = players;
  t.format_marker = marker;
  t.alternate_marker = alternate;
  return t;
}

// From these cases: the format marker is needed unless the players character is 'D'. '5' is
// refused even with the alternate marker. The alternate marker alone plays without the driver on
// table 1, starts the test game on table 5, and is refused on table 4. '0' players is refused.
// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Tail, Players,
    ::testing::Values(
        PlayersCase{"FourPlayers", with('4', true), 1, TailOutcome::kPlay, 4, 0},
        PlayersCase{"DemoWithoutMarker", with('D', false), 1, TailOutcome::kPlay, 1, 1},
        PlayersCase{"NoMarker", with('2', false), 1, TailOutcome::kRefused, 0, 0},
        PlayersCase{"FivePlayers", with('5', true), 1, TailOutcome::kRefused, 0, 0},
        PlayersCase{"FivePlayersAlternate", with('5', true, true), 1, TailOutcome::kRefused, 0, 0},
        PlayersCase{"AlternateNormalParse", with('2', false, true), 1,
                    TailOutcome::kPlayWithoutDriver, 2, 0},
        PlayersCase{"AlternateTestGame", with('3', false, true), 5, TailOutcome::kTestGame, 3, 0},
        PlayersCase{"AlternateRefusedInTable4", with('2', false, true), 4, TailOutcome::kRefused, 0,
                    0},
        PlayersCase{"AlternateBadPlayers", with('0', false, true), 3, TailOutcome::kRefused, 0, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// What the tail sets beyond the players: sound, music, no timer, palette flippers, balls, P9,
// driver present.
using Options = std::array<int, 7>;
// Order matches the list above Options, so one brace list compares all seven at once.
Options options(const GameState& g) {
  return {g.sound_fx_on,    g.music_on,       g.no_timer,      g.palette_flippers,
          g.balls_per_game, g.params.gravity, g.driver_present};
}

TEST(CommandTail, DemoReadsTheRestTestGameReadsNothing) {
  // Flags: sound, music, palette flippers; five balls; angle 2.
  Tail demo = with('D', false);
  Tail test_game = with('2', false, true);
  for (Tail* t : {&demo, &test_game}) {
    // '0' + 0xB sets bits 0, 1 and 3 of the flags character.
    t->flags = '0' + 0xB;
    t->balls = '5';
    t->angle = '2';
  }
  const Parsed d = parse(demo);
  EXPECT_EQ(options(d.g), (Options{1, 1, 0, 1, 5, 5, 1}));
  EXPECT_EQ(d.g.music_driver_entry, fixture::kDriverEntry);
  EXPECT_EQ(d.g.launcher_area, fixture::kLauncherArea);
  // The test game on table 7 takes none of the tail's flags, balls or angle: nine balls, gravity
  // left at the preset 4 and no driver.
  EXPECT_EQ(options(parse(test_game, 7).g), (Options{1, 0, 0, 0, 9, 4, 0}));
}

TEST(CommandTail, FlagBitsAboveThreeAreIgnored) {
  Tail t;
  // 0x14 is bit 4 plus bit 2. Only no-timer comes through; bits 0 and 3 stay clear, so sound and
  // palette flippers remain 0.
  t.flags = char('0' + 0x14);  // bit 4 and no-timer
  const Parsed p = parse(t);
  EXPECT_EQ(p.g.no_timer, 1);
  EXPECT_EQ(p.g.sound_fx_on, 0);
  EXPECT_EQ(p.g.palette_flippers, 0);
}

TEST(CommandTail, BallsDigitsPerTable) {
  struct Case {
    char digit;
    int table;
    uint8_t balls;
  };
  // A digit outside a table's accepted set falls back to 3 balls. Table 1 takes 3 and 5, table 4
  // takes 7 but not 0, and table 6 takes 9 but not 'A'.
  for (const Case c : {Case{'3', 1, 3}, Case{'5', 1, 5}, Case{'4', 1, 3}, Case{'0', 1, 3},
                       Case{'0', 4, 3}, Case{'7', 4, 7}, Case{'9', 6, 9}, Case{'A', 6, 3}}) {
    Tail t;
    t.balls = c.digit;
    EXPECT_EQ(parse(t, c.table).g.balls_per_game, c.balls) << c.digit << " table" << c.table;
  }
}

TEST(CommandTail, AngleAdjustsGravity) {
  // From the preset 4: '0' gives 3, '1' gives 4, '2' gives 5. '7' and '/' leave gravity unchanged.
  for (const auto& [angle, p9] : {std::pair{'0', 3}, {'1', 4}, {'2', 5}, {'7', 4}, {'/', 4}}) {
    Tail t;
    t.angle = angle;
    EXPECT_EQ(parse(t).g.params.gravity, p9) << angle;
  }
}

TEST(CommandTail, AddressCharacters) {
  // "?" (15) and ":" (10) are nibbles; "A" (17) and "/" (below "0") are not.
  for (const auto& [ch, present] :
       {std::pair{'?', true}, {':', true}, {'A', false}, {'/', false}}) {
    Tail t;
    std::string text = t.text();
    // The PSP offset minus tail::kFirst indexes the text, so this replaces the fourth character of
    // the launcher-area field.
    text[tail::kLauncherArea + 3 - tail::kFirst] = ch;
    std::array<uint8_t, 256> psp{};
    for (size_t i = 0; i < text.size(); ++i) psp[tail::kFirst + i] = uint8_t(text[i]);
    GameState g;
    const TailOutcome outcome = parse_command_tail(psp.data(), tables::rows_of(1).flow, g);
    EXPECT_EQ(g.driver_present, present ? 1 : 0) << ch;
    // One character that is not a nibble is enough to clear driver_present and turn kPlay into
    // kPlayWithoutDriver.
    EXPECT_EQ(outcome, present ? TailOutcome::kPlay : TailOutcome::kPlayWithoutDriver) << ch;
  }
}

}  // namespace
}  // namespace engine
