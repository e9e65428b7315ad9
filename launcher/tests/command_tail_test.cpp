// The tail zantor writes, read back by the engine's own parser through the PSP that the runtime
// builds from the argument after "--".
#include <gtest/gtest.h>

#include <array>

#include "engine/flow_table.h"
#include "engine/launch.h"
#include "engine/state.h"
#include "launcher/command_tail_writer.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "resident/resident.h"
#include "tables/registry.h"

namespace launcher {
namespace {

// Gravity at angle 1. The cases expect one less at angle 0 and one more at angle 2.
constexpr uint16_t kP9 = 4;

struct Parsed {
  engine::TailOutcome outcome;
  engine::GameState g;
};

// Writes the tail as zantor does and loads it into a fresh machine's PSP. It then copies the PSP's
// 256 bytes and runs the engine parser over them with the chosen table's flow rows.
Parsed parse_back(const GameChoice& game, std::optional<DriverAddresses> driver) {
  pc::Machine m;
  const std::string tail = command_tail(game, driver);
  // Every tail tested here is 33 characters, whether or not it carries driver addresses.
  EXPECT_EQ(tail.size(), 33u);
  const uint16_t psp = m.dos().load_program(" " + tail_argument(tail));  // as the runtime does
  std::array<uint8_t, 256> bytes{};
  for (uint16_t i = 0; i < bytes.size(); ++i) bytes[i] = m.peek(psp, i);
  Parsed p{};
  // Gravity starts at kP9 so that each case's expected gravity is measured from a known base.
  p.g.params.gravity = kP9;
  p.outcome = engine::parse_command_tail(bytes.data(), tables::rows_of(game.table).flow, p.g);
  return p;
}

constexpr DriverAddresses kAddresses{kDriverEntry, kSharedArea};

// One launcher choice and the values the parser must leave in GameState for it. The flags are 0 or
// 1, as the state stores them.
struct Case {
  const char* what;
  GameChoice game;
  // What the table reads.
  uint8_t players, demo, balls, fx, music, no_timer, palette_flippers;
  uint16_t gravity;
};

GameChoice choice(int table, int players, bool demo, int balls, int angle, bool fx, bool music,
                  bool no_timer, bool palette_flippers) {
  // The arguments must follow GameChoice's field order, because brace initialization fills the
  // fields in declaration order.
  return {table, players, demo, balls, angle, fx, music, no_timer, palette_flippers};
}

TEST(CommandTail, EveryOptionReadsBackThroughTheEngineParser) {
  // Each row is a choice and the state it must produce. For example, the second row (4 players, 5
  // balls, angle 0) reads back as 4 players, 5 balls and gravity kP9 - 1.
  const Case cases[] = {
      {"defaults", GameChoice{}, 1, 0, 3, 1, 1, 0, 0, kP9},
      {"four players, five balls, gentle", choice(1, 4, false, 5, 0, true, true, false, false), 4,
       0, 5, 1, 1, 0, 0, kP9 - 1},
      {"two players, steep, no fx", choice(2, 2, false, 3, 2, false, true, false, false), 2, 0, 3,
       0, 1, 0, 0, kP9 + 1},
      {"three players, no music, no timer", choice(3, 3, false, 3, 1, true, false, true, false), 3,
       0, 3, 1, 0, 1, 0, kP9},
      {"demo with palette flippers", choice(5, 1, true, 5, 1, true, true, false, true), 1, 1, 5, 1,
       1, 0, 1, kP9},
      {"table4 takes one ball", choice(4, 1, false, 1, 1, true, true, false, false), 1, 0, 1, 1, 1,
       0, 0, kP9},
      {"table6 takes nine balls, all flags", choice(6, 2, false, 9, 2, true, true, true, true), 2,
       0, 9, 1, 1, 1, 1, kP9 + 1},
      {"table7, nothing on", choice(7, 1, false, 3, 1, false, false, false, false), 1, 0, 3, 0, 0,
       0, 0, kP9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed p = parse_back(c.game, kAddresses);
    EXPECT_EQ(p.outcome, engine::TailOutcome::kPlay);
    EXPECT_EQ(p.g.players, c.players);
    EXPECT_EQ(p.g.demo, c.demo);
    EXPECT_EQ(p.g.balls_per_game, c.balls);
    EXPECT_EQ(p.g.sound_fx_on, c.fx);
    EXPECT_EQ(p.g.music_on, c.music);
    EXPECT_EQ(p.g.no_timer, c.no_timer);
    EXPECT_EQ(p.g.palette_flippers, c.palette_flippers);
    EXPECT_EQ(p.g.params.gravity, c.gravity);
    // Whenever addresses are given, the parser marks the driver present and copies both addresses
    // unchanged.
    EXPECT_EQ(p.g.driver_present, 1);
    EXPECT_EQ(p.g.music_driver_entry, kDriverEntry);
    EXPECT_EQ(p.g.launcher_area, kSharedArea);
  }
}

TEST(CommandTail, AddressesSurviveEveryNibble) {
  // Each word holds four different nibbles, so a nibble written to the wrong place in the tail
  // reads back as a different word.
  const DriverAddresses odd{{0xFEDC, 0xBA98}, {0x0A5F, 0xF0A5}};
  const Parsed p = parse_back(GameChoice{}, odd);
  EXPECT_EQ(p.g.driver_present, 1);
  EXPECT_EQ(p.g.music_driver_entry, odd.entry);
  EXPECT_EQ(p.g.launcher_area, odd.area);
}

TEST(CommandTail, WithoutTheDriverTheTableRunsWithoutIt) {
  for (const GameChoice& game :
       {GameChoice{}, choice(1, 1, true, 3, 1, true, true, false, false)}) {
    const Parsed p = parse_back(game, std::nullopt);
    // A tail without addresses is still accepted, with its own outcome rather than an error. The
    // demo flag still reads back.
    EXPECT_EQ(p.outcome, engine::TailOutcome::kPlayWithoutDriver);
    EXPECT_EQ(p.g.driver_present, 0);
    EXPECT_EQ(p.g.sound_fx_on, 1);  // effects go to the speaker
    EXPECT_EQ(p.g.demo, game.demo ? 1 : 0);
  }
}

}  // namespace
}  // namespace launcher
