// The host's key events as the bytes a PC keyboard would send for them.
#pragma once

#include <SDL_scancode.h>

#include <bitset>
#include <cstdint>
#include <functional>

namespace frontend {

class KeyboardInput {
 public:
  using Send = std::function<void(uint8_t)>;
  explicit KeyboardInput(Send send) : send_(std::move(send)) {}

  // A key went down (again, when the host repeats a held key, as a keyboard's typematic
  // repeat does) or up.
  void key(SDL_Scancode key, bool pressed);
  // The window lost the keyboard: whatever is held is let go, so that no key stays stuck down
  // in the program while the user types elsewhere.
  void release_all();

 private:
  Send send_;
  std::bitset<SDL_NUM_SCANCODES> held_;
};

}  // namespace frontend
