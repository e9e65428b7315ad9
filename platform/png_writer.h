// Writes a displayed frame as an RGB PNG, one pixel per VGA pixel, colours from the frame's
// DAC (6-bit levels widened to 8 bits). A text-mode frame is written as a black 720 x 400
// picture, the text screen's size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame.h"

namespace pc {

// 8-bit red, green, blue for every pixel, row by row.
std::vector<uint8_t> frame_rgb(const Frame& frame, int* width, int* height);

// Returns false with `*error` set when the file cannot be written.
bool write_png(const std::string& path, const Frame& frame, std::string* error);

}  // namespace pc
