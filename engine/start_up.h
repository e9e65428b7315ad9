// A table program's start: the launcher's command tail, the machine prepared (video mode,
// interrupt handlers, the picture in both pages, panel, palette, flippers), the attract scroll
// and the start message; then the main loop.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"

namespace engine {

// The program's memory after its PSP: the picture's two halves (4,000 paragraphs each), then
// a small data segment for the texts given to DOS.
constexpr uint16_t kPictureAfterPsp = 0x10;
constexpr uint16_t kHalfPictureParagraphs = 4000;
constexpr uint16_t kTextsAfterPsp = kPictureAfterPsp + 2 * kHalfPictureParagraphs;

// The program's entry; never returns (the program ends in the shutdown or the screenshot).
[[noreturn]] void table_main(Engine& e);

// Steps of table_main, for tables that put their own between them.
// The engine's state at program start: physics defaults, first ball, player blocks, palette.
void reset_game_state(Engine& e);
// Parses the tail; a refused tail ends the program here.
void read_launch_parameters(Engine& e);
// Start-up steps 2 to 16: from the saved video mode to the start message.
void start_up(Engine& e);
void attract_scroll(Engine& e);

// The segment of the picture's upper half; the lower half follows 4,000 paragraphs later.
uint16_t playfield_segment(Engine& e);
// DOS function 09h with the text (the "$" is added).
void dos_print(Engine& e, std::string_view text);
[[noreturn]] void dos_exit(Engine& e, uint8_t code);

}  // namespace engine
