// What the window reaches of the machine. The window lives in a module loaded only when a
// window opens; it calls the machine through this interface alone, so that it links none of
// the machine's code and the programs link none of SDL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/ticks.h"
#include "platform/window.h"

namespace frontend {

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual pc::Ticks now() const = 0;
  // The window was closed: the PC is switched off, which ends the run with exit code 0 (by
  // an exception thrown on the machine's side, where the run catches it).
  virtual void switch_off() = 0;
  // A byte from the keyboard, as the keyboard controller receives it.
  virtual void key_byte(uint8_t byte) = 0;

  // The game port: a joystick plugged in or out, its axes (0 .. 255) and buttons (0 .. 3).
  virtual void set_joystick_present(bool present) = 0;
  virtual void set_joystick_axis(int axis, uint8_t position) = 0;
  virtual void set_joystick_button(int button, bool pressed) = 0;

  // The mixer's sound from where it stopped up to now: appended as interleaved left, right
  // samples, or passed over when there is nobody to hear it.
  virtual void render_sound(std::vector<int16_t>& stereo) = 0;
  virtual void skip_sound() = 0;
};

// The module's one entry point, looked up by name: a window on `host`, or nullptr with
// `*error` set (one line).
using OpenWindow = pc::Backend* (*)(WindowHost& host, const pc::WindowOptions& options,
                                    std::string* error);
inline constexpr char kOpenWindowSymbol[] = "frontend_open_window";

}  // namespace frontend
