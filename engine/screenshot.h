// F10 in the operator menu: the visible view and the score panel as "screen.pcx", then exit.
#pragma once

#include "engine/context.h"

namespace engine {

constexpr int kScreenshotViewPixels = 320 * 181;
constexpr int kScreenshotPanelPixels = 320 * 19;
constexpr int kScreenshotBufferSize = 64000;

// Releases the sound and the interrupts, writes the file, restores the video mode and exits
// with code 0 (1 when the file could not be written), without fade and without the score
// mailbox.
[[noreturn]] void save_screenshot_and_exit(Engine& e);

}  // namespace engine
