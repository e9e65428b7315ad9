#include "frontend/frame_pacer.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr pc::Ticks kSecond = pc::kPitHz;

nanoseconds ms(int64_t n) { return milliseconds(n); }
// The wall time that `ticks` of virtual time last.
nanoseconds span(pc::Ticks ticks) { return nanoseconds(ticks * 1'000'000'000 / pc::kPitHz); }

TEST(FramePacer, EarlyFramesWaitForTheirMoment) {
  FramePacer pacer;
  EXPECT_EQ(pacer.wait_before(1000, ms(5000)), nanoseconds::zero());  // anchors
  // Half a virtual second later, 100 ms of wall time have passed: wait the other 400 ms.
  EXPECT_EQ(pacer.wait_before(1000 + kSecond / 2, ms(5100)), ms(400));
  // One virtual second after the start is due at 6000 ms.
  EXPECT_EQ(pacer.wait_before(1000 + kSecond, ms(5990)), ms(10));
}

TEST(FramePacer, LateFramesCatchUpWithoutWaitingAndNeverRunAhead) {
  const pc::Ticks frame = kSecond / 60;
  FramePacer pacer;
  pacer.wait_before(0, ms(0));
  // One slow frame: the next retrace comes 80 ms late and runs at once ...
  EXPECT_EQ(pacer.wait_before(frame, span(frame) + ms(80)), nanoseconds::zero());
  // ... and so do the following ones while virtual time is still behind the wall ...
  EXPECT_EQ(pacer.wait_before(2 * frame, span(frame) + ms(81)), nanoseconds::zero());
  // ... until it has caught up: the first anchor still holds, nothing gained or lost.
  EXPECT_EQ(pacer.wait_before(10 * frame, span(frame) + ms(82)),
            span(10 * frame) - span(frame) - ms(82));
}

TEST(FramePacer, ALongStallIsForgottenRatherThanRacedThrough) {
  const pc::Ticks frame = kSecond / 60;
  FramePacer pacer(ms(250));
  pacer.wait_before(0, ms(0));
  // The host stood still for three seconds: play resumes at real speed from here.
  EXPECT_EQ(pacer.wait_before(frame, ms(3000)), nanoseconds::zero());
  EXPECT_EQ(pacer.wait_before(frame + kSecond / 2, ms(3000)), ms(500));
}

TEST(FramePacer, LongRunsKeepExactTime) {
  FramePacer pacer;
  pacer.wait_before(0, ms(0));
  const pc::Ticks ten_hours = kSecond * 36000;
  EXPECT_EQ(pacer.wait_before(ten_hours, ms(36000 * 1000 - 1)), ms(1));
}

}  // namespace
}  // namespace frontend
