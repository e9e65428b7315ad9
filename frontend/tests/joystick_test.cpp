#include "frontend/joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/machine_host.h"
#include "platform/game_port.h"
#include "platform/machine.h"

namespace frontend {
namespace {

// A virtual SDL joystick (no device needed) in front of the machine's game port.
class JoystickTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (device_ != nullptr) SDL_JoystickClose(device_);
    SDL_Quit();
  }

  // Plugs in a plain joystick with four axes and four buttons, or a game pad with a
  // controller's full set, its axes and buttons in SDL's controller order.
  void plug_in(SDL_JoystickType type = SDL_JOYSTICK_TYPE_UNKNOWN) {
    const bool pad = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    const int index = SDL_JoystickAttachVirtual(type, pad ? SDL_CONTROLLER_AXIS_MAX : 4,
                                                pad ? SDL_CONTROLLER_BUTTON_MAX : 4, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_EQ(SDL_IsGameController(index), pad);
    device_ = SDL_JoystickOpen(index);
    ASSERT_NE(device_, nullptr) << SDL_GetError();
  }
  // Lets SDL turn the device's new state into events and hands them to the joystick.
  void deliver(Joystick& joystick) {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) joystick.handle(event);
  }
  // Times axis `n`'s one-shot as a program does, in the port's axis units.
  int axis_reading(int n) {
    machine_.out(0x201, 0);
    const pc::Ticks start = machine_.now();
    while (machine_.in(0x201) & (1 << n)) machine_.consume(1);
    return int((machine_.now() - start - pc::GamePort::kBaseTicks) / pc::GamePort::kTicksPerStep);
  }

  pc::Machine machine_;
  MachineHost host_{machine_};
  SDL_Joystick* device_ = nullptr;
};

TEST_F(JoystickTest, AxesAndButtonsReachTheGamePort) {
  Joystick joystick(host_);
  EXPECT_FALSE(machine_.game_port().present());
  plug_in();
  deliver(joystick);
  ASSERT_TRUE(machine_.game_port().present());
  EXPECT_EQ(machine_.in(0x201) & 0xF0, 0xF0);  // no button pressed

  SDL_JoystickSetVirtualAxis(device_, 0, -32768);
  SDL_JoystickSetVirtualAxis(device_, 1, 32767);
  SDL_JoystickSetVirtualAxis(device_, 3, 0);
  SDL_JoystickSetVirtualButton(device_, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(device_, 3, SDL_PRESSED);
  deliver(joystick);
  EXPECT_EQ(axis_reading(0), 0);
  EXPECT_EQ(axis_reading(1), 255);
  EXPECT_EQ(axis_reading(3), 128);
  EXPECT_EQ(machine_.in(0x201) & 0xF0, 0x60);  // buttons 1 and 4 read 0 while held

  SDL_JoystickSetVirtualButton(device_, 0, SDL_RELEASED);
  deliver(joystick);
  EXPECT_EQ(machine_.in(0x201) & 0xF0, 0x70);
}

TEST_F(JoystickTest, AGamePadsShouldersAreTheOuterButtons) {
  Joystick joystick(host_);
  plug_in(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  deliver(joystick);
  ASSERT_TRUE(machine_.game_port().present());
  SDL_JoystickSetVirtualAxis(device_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(device_, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
  SDL_JoystickSetVirtualButton(device_, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(device_, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(device_, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);  // not a port button
  deliver(joystick);
  EXPECT_EQ(axis_reading(0), 255);
  EXPECT_EQ(axis_reading(3), 0);
  EXPECT_EQ(machine_.in(0x201) & 0xF0, 0xA0);  // buttons 1 and 3
  SDL_JoystickSetVirtualButton(device_, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(device_, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  deliver(joystick);
  EXPECT_EQ(machine_.in(0x201) & 0xF0, 0x00);
}

TEST_F(JoystickTest, UnpluggingLeavesThePortAsWithoutAJoystick) {
  plug_in();
  Joystick joystick(host_);  // the device is there from the start
  deliver(joystick);
  ASSERT_TRUE(machine_.game_port().present());
  SDL_JoystickClose(device_);
  device_ = nullptr;
  SDL_JoystickDetachVirtual(0);
  deliver(joystick);
  EXPECT_FALSE(machine_.game_port().present());
  EXPECT_EQ(machine_.in(0x201), 0xFF);
}

}  // namespace
}  // namespace frontend
