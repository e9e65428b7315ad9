#include "frontend/keyboard_input.h"

#include "frontend/scancodes.h"

namespace frontend {

void KeyboardInput::key(SDL_Scancode key, bool pressed) {
  if (key < 0 || key >= SDL_NUM_SCANCODES) return;
  // An up without a down is a key held when the window took the keyboard: its press was
  // never sent, so neither is its release.
  if (!pressed && !held_[key]) return;
  held_[key] = pressed;
  for (uint8_t b : set1_bytes(key, pressed)) send_(b);
}

void KeyboardInput::release_all() {
  for (int k = 0; k < SDL_NUM_SCANCODES; ++k)
    if (held_[k]) key(SDL_Scancode(k), false);
}

}  // namespace frontend
