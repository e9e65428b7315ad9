// The joystick on the game port: the start-up probe, the button edges beside the keyboard's
// held-key flags, the pause button and F10, in whole runs of the fixture table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/scan_codes.h"
#include "engine/tests/fixture/fixture_run.h"
#include "platform/game_port.h"

namespace engine {
namespace {

using fixture::FixtureRun;

// Game-port buttons as the input script numbers them, less one.
constexpr int kLeftButton = 0, kPauseButton = 1, kPlungerButton = 2, kRightButton = 3;
constexpr uint64_t kPlay = 300;  // well into the main loop

class Joystick : public ::testing::Test {
 protected:
  Joystick() {
    run.table.profile.flow.start_up.joystick = true;
    run.m.game_port().set_present(true);
  }
  void button_at(uint64_t frame, int button, bool down) {
    run.at_frame(frame, [this, button, down] { run.m.game_port().set_button(button, down); });
  }
  // The lowest y of ball 0 between two frames.
  int16_t highest_ball_y(uint64_t from, uint64_t to) {
    auto highest = std::make_shared<int16_t>(999);
    run.every_frame([this, from, to, highest](uint64_t f) {
      if (f >= from && f < to) *highest = std::min(*highest, run.g.balls.ball_y[0]);
    });
    EXPECT_EQ(run.run(to), -1);
    return *highest;
  }

  FixtureRun run;
  GameState& g = run.g;
};

TEST(JoystickProbe, AButtonReadAsPressedSwitchesTheJoystickOff) {
  struct Case {
    bool plugged;
    int held;  // -1 none
    uint8_t usable;
  };
  for (const Case c : {Case{false, -1, 1}, Case{true, -1, 1}, Case{true, kPauseButton, 0},
                       Case{true, kLeftButton, 0}, Case{true, kRightButton, 0}}) {
    FixtureRun run;
    run.table.profile.flow.start_up.joystick = true;
    run.m.game_port().set_present(c.plugged);
    if (c.held >= 0) run.m.game_port().set_button(c.held, true);
    run.run(2);
    EXPECT_EQ(run.g.joystick.usable, c.usable) << c.plugged << " " << c.held;
  }
}

TEST_F(Joystick, ReleasingThePlungerButtonLaunchesTheBall) {
  button_at(kPlay, kPlungerButton, true);
  button_at(kPlay + 30, kPlungerButton, false);
  run.at_frame(kPlay + 10, [this] { EXPECT_EQ(g.key_plunger, 1); });
  EXPECT_LT(highest_ball_y(kPlay + 30, kPlay + 60), 300);
}

TEST_F(Joystick, SpaceReleasedWhileTheButtonIsHeldLaunches) {
  // The shared flag is cleared by the keyboard; the button sets it again only on a new press.
  button_at(kPlay, kPlungerButton, true);
  run.tap(kPlay + 20, scan::kSpace);
  EXPECT_LT(highest_ball_y(kPlay + 20, kPlay + 60), 300);
  EXPECT_EQ(g.joystick.latches[1], 1);
}

TEST_F(Joystick, EdgesLeaveAKeyHeldOnTheKeyboardAlone) {
  run.hold(kPlay, kPlay + 100, scan::kLeftShift);
  button_at(kPlay + 10, kRightButton, true);
  run.at_frame(kPlay + 20, [this] {
    EXPECT_EQ(g.key_left_flipper, 1);
    EXPECT_EQ(g.key_right_flipper, 1);
  });
  button_at(kPlay + 30, kRightButton, false);
  run.at_frame(kPlay + 40, [this] {
    EXPECT_EQ(g.key_left_flipper, 1) << "the keyboard's flipper stays up";
    EXPECT_EQ(g.key_right_flipper, 0);
  });
  EXPECT_EQ(run.run(kPlay + 50), -1);
}

TEST_F(Joystick, F10SwitchesItOffAndTheFlagsStay) {
  button_at(kPlay, kRightButton, true);
  run.tap(kPlay + 10, scan::kF10);
  button_at(kPlay + 20, kRightButton, false);
  button_at(kPlay + 30, kLeftButton, true);
  EXPECT_EQ(run.run(kPlay + 40), -1);
  EXPECT_EQ(g.joystick.usable, 0);
  EXPECT_EQ(g.key_right_flipper, 1) << "no release edge is read any more";
  EXPECT_EQ(g.key_left_flipper, 0);
}

TEST_F(Joystick, PauseHoldsTheLoopUntilPressedAndReleasedTwice) {
  button_at(kPlay, kPauseButton, true);
  button_at(kPlay + 10, kPauseButton, false);
  button_at(kPlay + 20, kPauseButton, true);
  button_at(kPlay + 30, kPauseButton, false);
  uint32_t loops_at_start = 0;
  run.at_frame(kPlay + 2, [&] { loops_at_start = run.rules.loop_frames; });
  run.at_frame(kPlay + 29, [&] { EXPECT_EQ(run.rules.loop_frames, loops_at_start); });
  run.at_frame(kPlay + 31, [this] { EXPECT_EQ(g.message_style, 1); });
  EXPECT_EQ(run.run(kPlay + 40), -1);
  EXPECT_GT(run.rules.loop_frames, loops_at_start);
  EXPECT_EQ(g.joystick.usable, 1);
}

}  // namespace
}  // namespace engine
