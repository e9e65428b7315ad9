/*
 * Checks plan_queue's three outcomes for a queued amount and one frame of 735: leave a running
 * queue alone, pad an empty one with silence, or drop an overlong one and restart with silence.
 */
#include "frontend/audio_output.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(AudioQueue, RunningQueueIsLeftAlone) {
  const QueuePlan plan = plan_queue(1500, 735);
  EXPECT_FALSE(plan.drop_queued);
  EXPECT_EQ(plan.silence_frames, 0);
}

TEST(AudioQueue, DryQueueGetsALeadInOfSilence) {
  const QueuePlan plan = plan_queue(0, 735);
  EXPECT_FALSE(plan.drop_queued);
  EXPECT_EQ(plan.silence_frames, kLeadInFrames);
  EXPECT_GT(kLeadInFrames, 735 * 2);  // outlasts the gap to the next frame's samples
}

TEST(AudioQueue, OverlongQueueIsDroppedAndStartsAgain) {
  const QueuePlan plan = plan_queue(kMaxQueuedFrames - 100, 735);
  EXPECT_TRUE(plan.drop_queued);
  EXPECT_EQ(plan.silence_frames, kLeadInFrames);
  // Near the limit the outcome flips: kMaxQueuedFrames - 735 is kept, while kMaxQueuedFrames - 100
  // is dropped.
  EXPECT_FALSE(plan_queue(kMaxQueuedFrames - 735, 735).drop_queued);
}

}  // namespace
}  // namespace frontend
