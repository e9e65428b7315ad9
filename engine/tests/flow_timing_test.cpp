// Frame timing: how many physics substeps each displayed frame sees with the timer hooked, at
// a retrace the main loop catches, while routines wait for frames, without the timer and when
// the main loop's work outlasts a frame; and the ticks passed on to the previous INT 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/frame_wait.h"
#include "engine/start_up.h"
#include "engine/tests/fixture/fixture_run.h"
#include "platform/bios.h"

namespace engine {
namespace {

using fixture::FixtureRun;
using fixture::Tail;

constexpr uint64_t kPlayFrom = 210;  // the main loop runs from about frame 196

class Timing : public ::testing::Test {
 protected:
  explicit Timing(char flags = '1') : run(tail(flags)) {
    run.count_substeps();
    run.every_frame([this](uint64_t) { retraces.push_back(run.m.now()); });
  }
  static Tail tail(char flags) {
    Tail t;
    t.flags = flags;
    return t;
  }

  // Substep times from the retrace of displayed frame `frame` (1-based) up to the next one.
  std::vector<pc::Ticks> substeps_of_frame(uint64_t frame) const {
    const pc::Ticks from = retraces[frame - 1], to = retraces[frame];
    std::vector<pc::Ticks> out;
    for (pc::Ticks t : run.substep_times)
      if (t >= from && t < to) out.push_back(t - from);
    return out;
  }

  FixtureRun run;
  std::vector<pc::Ticks> retraces;
};

TEST_F(Timing, IdleLoopWithTimerRunsThreeSubstepsAFrame) {
  run.run(kPlayFrom + 61);
  for (uint64_t f = kPlayFrom; f < kPlayFrom + 60; ++f) {
    const std::vector<pc::Ticks> s = substeps_of_frame(f);
    ASSERT_EQ(s.size(), 3u) << f;
    EXPECT_EQ(s[0], 0u) << "the third substep of a frame runs at its retrace";
    EXPECT_NEAR(double(s[1]), 6300, 2) << f;
    EXPECT_NEAR(double(s[2]), 12600, 2) << f;
  }
}

TEST_F(Timing, CaughtRetraceAddsOneSubstep) {
  run.g.cost.substep = 0;  // the handler's substep ends inside the retrace
  run.run(kPlayFrom + 11);
  for (uint64_t f = kPlayFrom; f < kPlayFrom + 10; ++f)
    EXPECT_EQ(substeps_of_frame(f).size(), 4u) << f;
}

TEST_F(Timing, NoSubstepsWhileWaitingForFrames) {
  run.run(kPlayFrom);
  for (uint64_t f = 30; f < 190; ++f) EXPECT_TRUE(substeps_of_frame(f).empty()) << f;
}

TEST_F(Timing, StretchedFramesKeepThreeSubstepsPerLoopFrame) {
  // From kPlayFrom on the main loop's drawing takes 25 ms, more than a frame.
  std::vector<std::pair<uint32_t, size_t>> at_frame;  // loop passes, substeps so far
  run.every_frame([&](uint64_t frame) {
    if (frame == kPlayFrom) run.g.cost.frame_work = pc::ticks_from_us(25000);
    at_frame.emplace_back(run.rules.loop_frames, run.substep_times.size());
  });
  run.run(kPlayFrom + 61);
  const auto [loops_before, substeps_before] = at_frame[kPlayFrom + 5];
  const auto [loops_after, substeps_after] = at_frame[kPlayFrom + 59];
  const uint32_t loops = loops_after - loops_before;
  EXPECT_LT(loops, 54u);  // fewer loop frames than displayed frames: the game runs slower
  EXPECT_GT(loops, 30u);
  EXPECT_NEAR(double(substeps_after - substeps_before), 3.0 * loops, 3.0);
}

TEST_F(Timing, PreviousHandlerGetsEveryThirdReadyTick) {
  uint32_t at_attract = 0, after_attract = 0, at_play = 0, after_play = 0;
  const auto bios_ticks = [this] { return run.m.peekd(pc::kBiosDataSegment, pc::kBdaTicks); };
  run.at_frame(40, [&] { at_attract = bios_ticks(); });
  run.at_frame(100, [&] { after_attract = bios_ticks(); });
  run.at_frame(kPlayFrom, [&] { at_play = bios_ticks(); });
  run.at_frame(kPlayFrom + 60, [&] { after_play = bios_ticks(); });
  run.run(kPlayFrom + 61);
  EXPECT_EQ(after_attract - at_attract, 20u);  // one ready tick a frame while waiting
  EXPECT_EQ(after_play - at_play, 20u);        // the third substep's tick in play
}

TEST_F(Timing, WaitFrameSeesEveryRetraceAndNoBallMoves) {
  std::vector<int16_t> x;
  uint64_t start = 0;
  run.run_routine(400, [&] {
    reset_game_state(run.e);
    read_launch_parameters(run.e);
    start_up(run.e);
    run.g.balls.ball_vx[0] = 300;
    start = run.m.frames_displayed();
    wait_frames(run.e, 120);
    x.push_back(int16_t(run.m.frames_displayed() - start));
  });
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(x[0], 120);
  EXPECT_EQ(run.g.balls.ball_x[0], 297);
}

class NoTimer : public Timing {
 protected:
  NoTimer() : Timing('5') {}
};

TEST_F(NoTimer, ThreeSubstepsRightAfterEachRetrace) {
  run.run(kPlayFrom + 11);
  for (uint64_t f = kPlayFrom; f < kPlayFrom + 10; ++f) {
    const std::vector<pc::Ticks> s = substeps_of_frame(f);
    ASSERT_EQ(s.size(), 3u) << f;
    EXPECT_LT(s[2], 3 * run.g.cost.substep + 10) << "back to back after the retrace";
  }
}

TEST_F(NoTimer, BiosTimerKeepsItsRate) {
  uint32_t before = 0, after = 0;
  run.at_frame(kPlayFrom, [&] { before = run.m.peekd(pc::kBiosDataSegment, pc::kBdaTicks); });
  run.at_frame(kPlayFrom + 120, [&] { after = run.m.peekd(pc::kBiosDataSegment, pc::kBdaTicks); });
  run.run(kPlayFrom + 121);
  EXPECT_NEAR(double(after - before), 36.4, 1.0);  // 18.2 a second over two seconds
}

}  // namespace
}  // namespace engine
