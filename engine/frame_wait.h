// Waiting for whole frames outside the main loop (messages, bonus count, menus, pause), and the
// timing bars that show where the frame time goes.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

bool in_vertical_retrace(Engine& e);
void wait_for_retrace_start(Engine& e);
void wait_for_retrace_end(Engine& e);

// Waits for the next frame, then animates the message and polls the driver. While a routine
// waits, the timer handler runs no substeps, until the main loop's next frame end.
void wait_frame(Engine& e);
// Waits for the end of the current retrace and the start of the next; no message animation.
void wait_frame_plain(Engine& e);
void wait_frames(Engine& e, int frames);
void wait_frames_x8(Engine& e, int n);

// The VGA overscan colour, only while the timing bars are on.
void set_border_colour(Engine& e, uint8_t colour);

}  // namespace engine
