// The one way a game ends: fade out, release the sound channels, the video mode and the
// interrupt vectors, save the live player, hand the scores to the launcher and exit with 0.
#pragma once

#include "engine/context.h"

namespace engine {

constexpr int kScoreMailboxSize = 18;

[[noreturn]] void shutdown(Engine& e);
// "SC" and the four players' scores from their save records, at the launcher's shared area.
void write_score_mailbox(Engine& e);

// The BIOS video mode found at start.
void restore_video_mode(Engine& e);

}  // namespace engine
