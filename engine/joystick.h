// The joystick of the tables that have one: four buttons on the game port, two flippers, the
// plunger and pause. Its buttons drive the keyboard's held-key flags on their edges only, so a
// key held on the keyboard stays effective while the button is untouched.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// Game-port button bits, 1 = pressed once the port's value is inverted.
namespace joy {
constexpr uint8_t kLeftFlipper = 0x10;
constexpr uint8_t kPause = 0x20;
constexpr uint8_t kPlunger = 0x40;
constexpr uint8_t kRightFlipper = 0x80;
}  // namespace joy

// Before the video mode is set: any button that reads pressed switches the joystick off.
void probe_joystick(Engine& e);
// Step 0 of the frame: the button edges into the key flags, and the pause button.
void step_joystick(Engine& e);
// F10 switches the joystick off for the rest of the run; the key flags keep their values.
void key_joystick_off(Engine& e);

}  // namespace engine
