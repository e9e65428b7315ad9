// table6's game flow in whole runs of the fixture table: the lit sword lane from the game start
// through every end of ball, the players' own lamps, the tilt, the demo, the joystick beside
// the keyboard, the parameter editor in play, and the rate words its sounds give the driver.
#include <gtest/gtest.h>

#include <vector>

#include "engine/messages.h"
#include "engine/scan_codes.h"
#include "engine/testing/program_run.h"
#include "platform/game_port.h"
#include "table6_data.h"
#include "tables/table6/switches.h"
#include "tables/table6/tests/rules_fixture.h"

namespace table6::test {
namespace {

namespace scan = engine::scan;
using engine::test::Tail;

constexpr uint64_t kPlay = 400;  // the attract scroll is over, the main loop runs
constexpr uint8_t kKeyA = 0x1E;  // a key without a use in play
// Game-port buttons as the input script numbers them, less one.
constexpr int kLeftButton = 0, kPauseButton = 1, kPlungerButton = 2;

struct FixtureRun {
  explicit FixtureRun(const Tail& tail, bool lane_floor = false)
      : data(lane_floor), run(data.view, make_profile, tail) {}
  FixtureData data;
  engine::test::TableRun<Table6Rules> run;
  engine::GameState& g = run.g;
};

struct Turn {
  int player, ball, lit_lane;
  friend bool operator==(const Turn&, const Turn&) = default;
};

std::ostream& operator<<(std::ostream& os, const Turn& t) {
  return os << "{" << t.player << ", " << t.ball << ", " << t.lit_lane << "}";
}

// Each turn's player, ball and the sword lane lit during it; a key now and then for the
// game-over screen.
struct Turns {
  explicit Turns(FixtureRun& f) {
    f.run.every_frame([this, &f](uint64_t) {
      const Turn t{f.g.current_player, f.g.ball_number, Player(f.g).lit_lane()};
      if (t.ball > f.g.balls_per_game) return;  // game over
      if (seen.empty() || seen.back().player != t.player || seen.back().ball != t.ball) {
        seen.push_back(t);
      } else {
        seen.back().lit_lane = t.lit_lane;
      }
    });
    for (uint64_t frame = 2000; frame < 6000; frame += 300) f.run.tap(frame, kKeyA, 5);
  }
  std::vector<Turn> seen;
};

// How a palette lamp looks once the lamp engine has drawn it.
enum class Look { kOff, kOn, kPulsing };
Look look(uint8_t state) {
  if (state == kPaletteOff || state == kUnlit) return Look::kOff;
  if (state == kPaletteOn || state == kLit) return Look::kOn;
  return Look::kPulsing;
}

TEST(Flow, TheFirstBallStartsWithSwordLaneTwoLit) {
  FixtureRun f(Tail{}, true);
  EXPECT_EQ(f.run.run(kPlay), -1);
  for (int lamp = 67; lamp <= 74; ++lamp) {
    EXPECT_EQ(look(engine::lamp_state(f.g, lamp)),
              lamp == 69 || lamp == 70 ? Look::kPulsing : Look::kOff)
        << lamp;
  }
}

TEST(Flow, OnePlayersLitLaneMovesOnEachBallAndTheGameEndsAfterTheThird) {
  FixtureRun f(Tail{.players = '1', .balls = '3'});
  const Turns turns(f);
  EXPECT_EQ(f.run.run(6000), 0);
  EXPECT_EQ(turns.seen, (std::vector<Turn>{{1, 1, 2}, {1, 2, 3}, {1, 3, 4}}));
  EXPECT_EQ(f.g.game_over, 1);
  EXPECT_EQ(f.g.fade_colour_count, 255);
  EXPECT_TRUE(f.run.mailbox_written());
}

TEST(Flow, TwoPlayersKeepTheirOwnLanesAndComeBackWithTheirPaletteLampsOff) {
  FixtureRun f(Tail{.players = '2', .balls = '2'});
  const Turns turns(f);
  // Player 1 passes ring 1 and the left lane on the first ball; player 2 tilts the first ball.
  bool lit = false, tilted = false, tilt_cleared = false, back = false;
  f.run.every_frame([&](uint64_t) {
    engine::GameState& g = f.g;
    const bool playing = g.serve_countdown == 0 && Player(g).lit_lane() == 2;
    if (g.current_player == 1 && g.ball_number == 1 && playing && !lit) {
      engine::lamp_state(g, table6_data::kFirstRingLamp) = kPulsing;
      engine::lamp_state(g, table6_data::kFirstLeftLaneLamp) = kPaletteOn;
      lit = true;
    }
    if (g.current_player == 2 && g.ball_number == 1 && playing && !tilted) {
      g.tilted = 1;
      tilted = true;
    }
    if (tilted && g.ball_number == 2 && !g.tilted) tilt_cleared = true;
    if (g.current_player == 1 && g.ball_number == 2 && !back) {
      back = true;
      EXPECT_EQ(look(engine::lamp_state(g, table6_data::kFirstRingLamp)), Look::kOff);
      EXPECT_EQ(look(engine::lamp_state(g, table6_data::kFirstLeftLaneLamp)), Look::kOff);
    }
  });
  EXPECT_EQ(f.run.run(6000), 0);
  EXPECT_EQ(turns.seen, (std::vector<Turn>{{1, 1, 2}, {2, 1, 2}, {1, 2, 3}, {2, 2, 3}}));
  EXPECT_TRUE(lit && tilted && tilt_cleared && back);
}

TEST(Flow, TheDemoResetsEachBallWithoutCountingItAndEndsAtAKey) {
  FixtureRun f(Tail{.players = 'D', .balls = '3'});
  std::vector<int> lanes;
  f.run.every_frame([&](uint64_t frame) {
    if (frame < kPlay) return;
    EXPECT_EQ(f.g.ball_number, 1);
    const int lane = Player(f.g).lit_lane();
    if (lanes.empty() || lanes.back() != lane) lanes.push_back(lane);
  });
  f.run.tap(1200, kKeyA);
  EXPECT_EQ(f.run.run(2000), 0);
  ASSERT_GE(lanes.size(), 5u);
  for (size_t i = 1; i < lanes.size(); ++i) EXPECT_EQ(lanes[i], lanes[i - 1] % 4 + 1);
}

// The fixture's ball at rest in the plunger lane, a game port plugged in.
struct LaneRun : FixtureRun {
  LaneRun() : FixtureRun(Tail{}, true) { run.m.game_port().set_present(true); }
  void button(uint64_t frame, int b, bool down) {
    run.at_frame(frame, [this, b, down] { run.m.game_port().set_button(b, down); });
  }
};

TEST(Joystick, ThePlungerButtonPullsAndLaunchesWhereTheJoystickIsOn) {
  struct Case {
    const char* name;
    bool held_at_start, f10;
    uint16_t pull_at_550;
    bool launched;
  };
  for (const Case c :
       {Case{"on", false, false, 708, true}, Case{"held at start", true, false, 0, false},
        Case{"after F10", false, true, 0, false}}) {
    SCOPED_TRACE(c.name);
    LaneRun f;
    if (c.held_at_start) f.run.m.game_port().set_button(kLeftButton, true);
    if (c.held_at_start) f.button(kPlay - 100, kLeftButton, false);
    if (c.f10) f.run.tap(kPlay - 50, scan::kF10, 3);
    f.button(kPlay, kPlungerButton, true);
    f.button(600, kPlungerButton, false);
    uint16_t pull = 1;
    f.run.at_frame(550, [&] { pull = f.g.plunger_pull; });
    EXPECT_EQ(f.run.run(620), -1);
    EXPECT_EQ(pull, c.pull_at_550);
    EXPECT_EQ(f.g.balls.ball_y[0] < 330, c.launched) << f.g.balls.ball_y[0];
  }
}

TEST(Joystick, TheKeyboardStaysEffectiveBesideTheJoystick) {
  LaneRun f;
  f.run.hold(kPlay, kPlay + 100, scan::kLeftShift);
  f.button(kPlay + 20, kLeftButton, true);  // pressed and released while the key is held
  f.button(kPlay + 40, kLeftButton, false);
  f.run.hold(kPlay + 120, kPlay + 200, scan::kSpace);  // Space pulls with the joystick on
  std::vector<uint8_t> left;
  f.run.every_frame([&](uint64_t frame) {
    if (frame == kPlay + 10 || frame == kPlay + 30 || frame == kPlay + 50 || frame == kPlay + 110)
      left.push_back(f.g.key_left_flipper);
  });
  EXPECT_EQ(f.run.run(kPlay + 230), -1);
  EXPECT_EQ(left, (std::vector<uint8_t>{1, 1, 0, 0}));
  EXPECT_LT(f.g.balls.ball_y[0], 330) << "released Space launches";
}

TEST(Joystick, ThePauseButtonHoldsPlayForTwoPressesAndReleases) {
  LaneRun f;
  f.run.hold(kPlay, kPlay + 30, scan::kSpace);  // launched at kPlay + 30
  f.button(kPlay + 40, kPauseButton, true);
  f.button(kPlay + 60, kPauseButton, false);
  f.button(kPlay + 80, kPauseButton, true);
  f.button(kPlay + 100, kPauseButton, false);
  int16_t y_before = 0, y_during = 0;
  f.run.at_frame(kPlay + 41, [&] { y_before = f.g.balls.ball_y[0]; });
  f.run.at_frame(kPlay + 95, [&] { y_during = f.g.balls.ball_y[0]; });
  EXPECT_EQ(f.run.run(kPlay + 140), -1);
  EXPECT_EQ(y_during, y_before) << "nothing moves in the pause";
  EXPECT_NE(f.g.balls.ball_y[0], y_before) << "play goes on after it";
  EXPECT_EQ(f.g.message_style, engine::style::kBreakUp);
}

TEST(Flow, F1EditsTheParametersAndItsEscDoesNotOpenTheQuitPrompt) {
  LaneRun f;
  f.run.tap(kPlay, scan::kF1, 3);
  f.run.tap(kPlay + 10, scan::kDigit1, 3);  // P0 := 12
  f.run.tap(kPlay + 20, scan::kDigit1 + 1, 3);
  f.run.tap(kPlay + 30, scan::kEsc, 20);  // held well past the editor's end
  f.run.hold(kPlay + 60, kPlay + 80, scan::kSpace);
  EXPECT_EQ(f.run.run(kPlay + 120), -1);
  EXPECT_EQ(f.g.params.restitution_x, 12);
  EXPECT_EQ(f.g.params.restitution_y, 16);
  EXPECT_LT(f.g.balls.ball_y[0], 330) << "play went on: Space launched the ball";
}

TEST(Flow, SweepsAndOneShotsCarryTheirRatesInTheEffectRecordsRateWord) {
  LaneRun f;
  std::vector<std::pair<int, uint16_t>> starts;  // effect, rate word
  size_t read = 0;
  f.run.at_frame(kPlay, [&] {
    read = f.run.driver_calls.size();
    f.g.cur_x = 150;
    f.g.cur_y = 110;
    on_sword_lanes(f.run.e, 0xF9);
  });
  f.run.at_frame(kPlay + 20, [&] { on_top_ring(f.run.e, 0xF3); });
  f.run.at_frame(kPlay + 60, [&] { f.g.sound_request = 2; });
  f.run.at_frame(kPlay + 80, [&] { on_outlane(f.run.e, 0xFB); });
  f.run.at_frame(kPlay + 85, [&] { f.g.sound_request = 4; });   // the flipper, dropped
  f.run.at_frame(kPlay + 130, [&] { f.g.sound_request = 4; });  // after the sweep
  // Each start with the rate word its record holds when the frame ends.
  f.run.every_frame([&](uint64_t frame) {
    if (frame <= kPlay) return;
    const pc::FarPtr area = engine::test::kLauncherArea;
    for (; read < f.run.driver_calls.size(); ++read) {
      const engine::test::MusicDriverCall& c = f.run.driver_calls[read];
      if (c.group != 3 || c.function != 1) continue;
      starts.push_back({(c.di - area.off) / 64, f.run.m.peekw(area.seg, uint16_t(c.di + 62))});
    }
  });
  EXPECT_EQ(f.run.run(kPlay + 140), -1);
  const std::vector<std::pair<int, uint16_t>> want{{7, 12000}, {7, 14000}, {7, 24000},
                                                   {7, 26000}, {2, 11000}, {7, 7000},
                                                   {7, 6000},  {7, 5000},  {4, 11000}};
  EXPECT_EQ(starts, want);
}

}  // namespace
}  // namespace table6::test
