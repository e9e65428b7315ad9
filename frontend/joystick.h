// The first game controller or joystick the host has, as the PC's game port sees it.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <cstdint>

namespace frontend {

class WindowHost;

// SDL's axis value (-32768 .. 32767) as the game port's position (0 .. 255, centre 127/128).
constexpr uint8_t axis_position(int16_t value) { return uint8_t((int(value) + 32768) >> 8); }

class Joystick {
 public:
  // Needs SDL's joystick and game controller subsystems; takes the first device now or,
  // failing that, the first one plugged in later.
  explicit Joystick(WindowHost& host);
  ~Joystick();
  Joystick(const Joystick&) = delete;
  Joystick& operator=(const Joystick&) = delete;

  void handle(const SDL_Event& event);

 private:
  void open(int device_index);
  void close();

  WindowHost& host_;
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_ = nullptr;  // only for devices that are not game controllers
  SDL_JoystickID id_ = -1;
};

}  // namespace frontend
