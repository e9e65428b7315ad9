/*
 * Keeps at most one host device open and turns its events into game port calls on the WindowHost:
 * a game controller's mapped sticks and buttons through the tables, a plain joystick's first four
 * axes and buttons by number. An id_ of -1 means none is open. Opening a device puts each port
 * axis at its centre and each button up, then reports the port present; closing reports it absent.
 */
#include "frontend/joystick.h"

#include "frontend/window_host.h"

namespace frontend {
namespace {

// A pad's buttons as the game port's four: the shoulders as the two outer buttons, where a
// pinball player's fingers are, A as the third and Start as the second.
struct PadButton {
  SDL_GameControllerButton button;
  int port_button;
};
// Buttons not in this table do nothing on the port.
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},
    {SDL_CONTROLLER_BUTTON_START, 1},
    {SDL_CONTROLLER_BUTTON_A, 2},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 3},
};

struct PadAxis {
  SDL_GameControllerAxis axis;
  int port_axis;
};
constexpr PadAxis kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 0},
    {SDL_CONTROLLER_AXIS_LEFTY, 1},
    {SDL_CONTROLLER_AXIS_RIGHTX, 2},
    {SDL_CONTROLLER_AXIS_RIGHTY, 3},
};

// A plain joystick's axes and buttons numbered from these counts upward have no place on the port.
constexpr int kPortAxes = 4;
constexpr int kPortButtons = 4;

}  // namespace

Joystick::Joystick(WindowHost& host) : host_(host) {
  // Stops at the first device that opens; one that fails to open is skipped.
  for (int i = 0; i < SDL_NumJoysticks() && id_ < 0; ++i) open(i);
}

Joystick::~Joystick() { close(); }

void Joystick::open(int device_index) {
  if (SDL_IsGameController(device_index)) {
    controller_ = SDL_GameControllerOpen(device_index);
    if (controller_ == nullptr) return;
    // The instance ID, not the device index, is what later events carry in `which`.
    id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
  } else {
    joystick_ = SDL_JoystickOpen(device_index);
    if (joystick_ == nullptr) return;
    id_ = SDL_JoystickInstanceID(joystick_);
  }
  // axis_position(0) is (0 + 32768) >> 8 = 128, the centre.
  for (int axis = 0; axis < kPortAxes; ++axis) host_.set_joystick_axis(axis, axis_position(0));
  for (int button = 0; button < kPortButtons; ++button) host_.set_joystick_button(button, false);
  host_.set_joystick_present(true);
}

void Joystick::close() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
  if (id_ >= 0) host_.set_joystick_present(false);
  id_ = -1;
}

void Joystick::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      // Here `which` is a device index; a device added while one is open is ignored.
      if (id_ < 0) open(event.jdevice.which);
      return;
    case SDL_JOYDEVICEREMOVED:
      // Here `which` is an instance ID, so it is compared with id_.
      if (event.jdevice.which == id_) close();
      return;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.which != id_) return;
      for (const PadAxis& a : kPadAxes)
        if (a.axis == event.caxis.axis)
          host_.set_joystick_axis(a.port_axis, axis_position(event.caxis.value));
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.which != id_) return;
      for (const PadButton& b : kPadButtons)
        if (b.button == event.cbutton.button)
          host_.set_joystick_button(b.port_button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_JOYAXISMOTION:
      // A game controller also sends plain joystick events; joystick_ is nullptr for it, so these
      // are not applied twice.
      if (joystick_ != nullptr && event.jaxis.which == id_ && event.jaxis.axis < kPortAxes)
        host_.set_joystick_axis(event.jaxis.axis, axis_position(event.jaxis.value));
      return;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (joystick_ != nullptr && event.jbutton.which == id_ && event.jbutton.button < kPortButtons)
        host_.set_joystick_button(event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
      return;
    default: return;
  }
}

}  // namespace frontend
