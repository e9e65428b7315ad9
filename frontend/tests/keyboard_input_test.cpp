/*
 * Drives KeyboardInput through a callback that records every byte it emits, and checks which
 * presses, repeats and releases reach the machine as scan codes.
 */
#include "frontend/keyboard_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend {
namespace {

struct KeyboardInputTest : testing::Test {
  std::vector<uint8_t> sent;
  KeyboardInput input{[this](uint8_t b) { sent.push_back(b); }};
};

TEST_F(KeyboardInputTest, PressesRepeatsAndReleasesBecomeScanCodes) {
  input.key(SDL_SCANCODE_LSHIFT, true);
  input.key(SDL_SCANCODE_RIGHT, true);
  // A host repeat sends the make bytes E0 4D again rather than being swallowed.
  input.key(SDL_SCANCODE_RIGHT, true);  // the host repeats a held key
  input.key(SDL_SCANCODE_RIGHT, false);
  input.key(SDL_SCANCODE_LSHIFT, false);
  EXPECT_EQ(sent, (std::vector<uint8_t>{0x2A, 0xE0, 0x4D, 0xE0, 0x4D, 0xE0, 0xCD, 0xAA}));
}

TEST_F(KeyboardInputTest, ReleaseWithoutPressIsNotSent) {
  input.key(SDL_SCANCODE_SPACE, false);
  EXPECT_TRUE(sent.empty());
}

TEST_F(KeyboardInputTest, LosingTheKeyboardReleasesWhatIsHeldOnce) {
  input.key(SDL_SCANCODE_A, true);
  input.key(SDL_SCANCODE_RCTRL, true);
  input.key(SDL_SCANCODE_B, true);
  input.key(SDL_SCANCODE_B, false);
  // Only A and RCTRL are still held; B's release has already gone out, so release_all must not
  // send it again.
  sent.clear();
  input.release_all();
  EXPECT_EQ(sent, (std::vector<uint8_t>{0x9E, 0xE0, 0x9D}));
  sent.clear();
  // A second release_all finds nothing held, and A now counts as released, so the host's late
  // release of A is dropped too.
  input.release_all();
  input.key(SDL_SCANCODE_A, false);  // the host's own release, after the window got it back
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace frontend
