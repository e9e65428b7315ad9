/*
 * Checks set1_bytes, which turns an SDL scancode into the bytes a PC keyboard sends when the key
 * goes down or up, against a table of known keys and for uniqueness over all of SDL's scancodes.
 */
#include "frontend/scancodes.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace frontend {
namespace {

// Copies the ScanBytes result into a vector so it compares directly with the table; an unmapped
// key gives an empty vector.
std::vector<uint8_t> bytes(SDL_Scancode key, bool pressed) {
  const ScanBytes b = set1_bytes(key, pressed);
  return {b.begin(), b.end()};
}

// One key with the bytes expected on press (make) and on release (brk); an empty vector means
// nothing is sent.
struct Case {
  SDL_Scancode key;
  std::vector<uint8_t> make;
  std::vector<uint8_t> brk;
};

TEST(Scancodes, MakeAndBreakOfPlainAndGreyKeys) {
  // In every single-byte pair the break is the make with its top bit set, e.g. A: 0x1E | 0x80 =
  // 0x9E.
  const Case cases[] = {
      {SDL_SCANCODE_ESCAPE, {0x01}, {0x81}},
      {SDL_SCANCODE_A, {0x1E}, {0x9E}},
      {SDL_SCANCODE_Z, {0x2C}, {0xAC}},
      {SDL_SCANCODE_0, {0x0B}, {0x8B}},
      {SDL_SCANCODE_SPACE, {0x39}, {0xB9}},
      {SDL_SCANCODE_RETURN, {0x1C}, {0x9C}},
      {SDL_SCANCODE_LSHIFT, {0x2A}, {0xAA}},
      {SDL_SCANCODE_RSHIFT, {0x36}, {0xB6}},
      {SDL_SCANCODE_LCTRL, {0x1D}, {0x9D}},
      {SDL_SCANCODE_LALT, {0x38}, {0xB8}},
      {SDL_SCANCODE_F1, {0x3B}, {0xBB}},
      {SDL_SCANCODE_F10, {0x44}, {0xC4}},
      {SDL_SCANCODE_F11, {0x57}, {0xD7}},
      {SDL_SCANCODE_F12, {0x58}, {0xD8}},
      {SDL_SCANCODE_KP_8, {0x48}, {0xC8}},
      {SDL_SCANCODE_KP_MULTIPLY, {0x37}, {0xB7}},
      // Grey keys share their code with a keypad or left-hand key and add E0 to both edges.
      {SDL_SCANCODE_UP, {0xE0, 0x48}, {0xE0, 0xC8}},
      {SDL_SCANCODE_DOWN, {0xE0, 0x50}, {0xE0, 0xD0}},
      {SDL_SCANCODE_LEFT, {0xE0, 0x4B}, {0xE0, 0xCB}},
      {SDL_SCANCODE_RIGHT, {0xE0, 0x4D}, {0xE0, 0xCD}},
      {SDL_SCANCODE_RCTRL, {0xE0, 0x1D}, {0xE0, 0x9D}},
      {SDL_SCANCODE_RALT, {0xE0, 0x38}, {0xE0, 0xB8}},
      {SDL_SCANCODE_KP_ENTER, {0xE0, 0x1C}, {0xE0, 0x9C}},
      {SDL_SCANCODE_KP_DIVIDE, {0xE0, 0x35}, {0xE0, 0xB5}},
      {SDL_SCANCODE_DELETE, {0xE0, 0x53}, {0xE0, 0xD3}},
      {SDL_SCANCODE_PAGEDOWN, {0xE0, 0x51}, {0xE0, 0xD1}},
      // Keys with sequences of their own; Pause sends nothing on release.
      {SDL_SCANCODE_PRINTSCREEN, {0xE0, 0x2A, 0xE0, 0x37}, {0xE0, 0xB7, 0xE0, 0xAA}},
      {SDL_SCANCODE_PAUSE, {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}, {}},
      // No such key on a PC keyboard.
      {SDL_SCANCODE_VOLUMEUP, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.key));
    EXPECT_EQ(bytes(c.key, true), c.make);
    EXPECT_EQ(bytes(c.key, false), c.brk);
  }
}

TEST(Scancodes, EveryMappedKeyHasItsOwnMakeCode) {
  std::set<std::array<uint8_t, 6>> seen;
  for (int k = 0; k < SDL_NUM_SCANCODES; ++k) {
    if (k == SDL_SCANCODE_NONUSHASH) continue;  // the same key as backslash on a PC keyboard
    const ScanBytes make = set1_bytes(SDL_Scancode(k), true);
    // Keys with no PC equivalent send nothing and are left out of the check.
    if (make.size == 0) continue;
    // The whole six-byte array is the set's key, so two keys sharing a make sequence fail here,
    // reporting the later key's name.
    EXPECT_TRUE(seen.insert(make.bytes).second) << SDL_GetScancodeName(SDL_Scancode(k));
  }
  // At least 100 distinct keys are required, so a table that maps almost nothing cannot pass just
  // by being unique.
  EXPECT_GE(seen.size(), 100u);
}

}  // namespace
}  // namespace frontend
