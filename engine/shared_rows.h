// Rows that several tables state alike, named once.
#pragma once

#include "engine/effects_table.h"
#include "engine/flow_table.h"

namespace engine {

// Bars around the restore and the lamps, and around an animation drawn after the balls.
constexpr LoopBars kAnimateAfterBallsBars{
    .before_restore = 0x10,
    .after_lamps = 0x20,
    .before_ball_save = -1,
    .before_ball_draw = -1,
    .after_balls = -1,
    .before_animate = 0x31,
    .after_animate = 0x41,
    .before_frame_wait = -1,
    .after_frame_wait = -1,
};

// The standard frames with every message style silent.
constexpr MessageTimings kSilentMessages{
    .break_up_sound = kNoEffect,
    .slide_sound = kNoEffect,
    .fountain_sound = kNoEffect,
    .rise_sound = kNoEffect,
};

}  // namespace engine
