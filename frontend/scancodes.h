// PC keyboard scan code set 1 for SDL's physical key positions: what a real AT keyboard
// sends for a key going down or up.
#pragma once

#include <SDL_scancode.h>

#include <array>
#include <cstdint>

namespace frontend {

struct ScanBytes {
  std::array<uint8_t, 6> bytes{};
  int size = 0;
  const uint8_t* begin() const { return bytes.data(); }
  const uint8_t* end() const { return bytes.data() + size; }
};

// Make code (pressed) or break code (released), with the E0 prefix of the grey keys.
// Empty for keys a PC keyboard does not have, and for the release of Pause, which sends none.
ScanBytes set1_bytes(SDL_Scancode key, bool pressed);

}  // namespace frontend
