// Dot fonts: a text becomes a MessageDots list, one screen offset (row x 320 + column) per set
// glyph bit, dots 2 pixels apart, ended by three 0 words.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/graphics.h"

namespace gfx {

constexpr int kDotRowStep = 640;  // two screen rows
constexpr int kListEndWords = 3;

// Convert text (up to a 0 byte or the view's end) starting at screen offset start into list,
// then write the three 0 words and set the append point. Dots that would leave no room for the
// end words are dropped.
void text_to_dots_large(Graphics& g, std::string_view text, uint16_t start,
                        std::span<uint16_t> list);
void text_to_dots_medium(Graphics& g, std::string_view text, uint16_t start,
                         std::span<uint16_t> list);
void text_to_dots_small(Graphics& g, std::string_view text, uint16_t start,
                        std::span<uint16_t> list);

// Add text's dots to the list last built, from the append point; nothing before the first
// conversion. Appended medium text advances 12 pixels per character.
void append_dots_large(Graphics& g, std::string_view text, uint16_t start);
void append_dots_medium(Graphics& g, std::string_view text, uint16_t start);

}  // namespace gfx
