// Message effects: a text becomes a cloud of dots in palette colour 255 that one of eleven
// styles moves, fades or breaks apart, one step per video frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"

namespace engine {

// Fonts of show_message: 0-2 centred on the start row, 3-5 the same fonts placed at start.
enum MessageFont : uint8_t {
  kFontMedium = 0,  // 5 x 5 dots, 11 pixels a character
  kFontLarge = 1,   // 7 x 7 dots, 16 pixels
  kFontSmall = 2,   // 4 x 4 dots, 8 pixels
  kFontMediumAt = 3,
  kFontLargeAt = 4,
  kFontSmallAt = 5,
};

// Effect styles; 0 and 12 and above stand still.
namespace style {
enum : uint8_t {
  kStill = 0,
  kBreakUp = 1,  // stands, then flies apart and fades
  kWaveLeft = 2,
  kFlag = 3,  // waves in groups of 7 dots until replaced or ended
  kDrop = 4,
  kSnake = 5,
  kHold = 6,       // stands, then fades
  kSmallFlag = 7,  // waves in groups of 4 dots
  kSlideLeft = 8,
  kSlideRight = 9,
  kFountain = 10,
  kRise = 11,
};
}  // namespace style

constexpr int kMaxMessageDots = 1018;  // what one page's save list holds
constexpr int kMaxCentredChars = 30;
constexpr uint16_t kDeadDot = 1;

// Offset of a window position as messages address it: row x 320 + column.
constexpr uint16_t message_at(int row, int column = 0) { return uint16_t(row * 320 + column); }

// Starts a message; a new one replaces the running one at once. A centred text of more than
// 30 characters or wider than 320 pixels is not shown (the running message goes on).
void show_message(Engine& e, std::string_view text, uint8_t font, uint8_t effect_style,
                  uint16_t start);
// One effect step and the drawing of the dots into the page being drawn.
void animate_message(Engine& e);
// Puts back the bytes under the dots last drawn into the page about to be drawn.
void restore_message_dots(Engine& e);
// Ends the running message at the next animation step.
void end_message(Engine& e);
// Makes the running message's dots fly apart and fade from the next frame on.
void break_up_message(Engine& e);

}  // namespace engine
