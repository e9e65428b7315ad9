// Effects at a rate the rules change: the rate word each started effect carries to the driver
// during the rate slides and sweeps of table4's and table6's rows, the one-shot effect, queued
// requests at the normal rate and the flipper request dropped during a sweep.
#include <gtest/gtest.h>

#include <vector>

#include "engine/main_loop_steps.h"
#include "engine/rate_sound.h"
#include "engine/tests/fixture/fixture_run.h"
#include "tables/registry.h"

namespace engine {
namespace {

using fixture::kLauncherArea;

struct Start {
  int frame;
  int effect;
  int rate;
  friend bool operator==(const Start&, const Start&) = default;
};

std::ostream& operator<<(std::ostream& os, const Start& s) {
  return os << "{" << s.frame << ", " << s.effect << ", " << s.rate << "}";
}

class RateSound : public ::testing::TestWithParam<int> {
 protected:
  explicit RateSound(int table = 4) {
    run.table.profile.flow = tables::rows_of(table).flow;
    g.sound_fx_on = 1;
    g.driver_present = 1;
    g.music_driver_entry = fixture::kDriverEntry;
    g.launcher_area = kLauncherArea;
  }
  // Runs the sound step for `frames` frames; every effect started, with the rate word its record
  // held when the driver was called.
  std::vector<Start> frames(int count) {
    std::vector<Start> out;
    for (int f = 1; f <= count; ++f) {
      const size_t before = run.driver_calls.size();
      step_sound_queue(e);
      for (size_t i = before; i < run.driver_calls.size(); ++i) {
        const fixture::DriverCall& c = run.driver_calls[i];
        if (c.group != 3 || c.function != 1) continue;
        const int effect = (c.di - kLauncherArea.off) / 64;
        out.push_back({f, effect, run.m.peekw(kLauncherArea.seg, uint16_t(c.di + 62))});
      }
    }
    return out;
  }

  fixture::FixtureRun run;
  GameState& g = run.g;
  Engine& e = run.e;
};

class Table6RateSound : public RateSound {
 protected:
  Table6RateSound() : RateSound(6) {}
};

TEST_F(RateSound, SlideFromEachStartRateFallsEvery32Frames) {
  struct Case {
    uint16_t start;
    std::vector<int> rates;
  };
  for (const Case& c : {Case{11000, {10000}}, Case{15000, {14000, 13000, 12000, 11000, 10000}},
                        Case{17000, {16000, 15000, 14000, 13000, 12000, 11000, 10000}}}) {
    start_rate_sweep(g, 0, c.start, 11);
    std::vector<Start> want;
    for (size_t i = 0; i < c.rates.size(); ++i) want.push_back({int(2 + 32 * i), 11, c.rates[i]});
    EXPECT_EQ(frames(260), want) << c.start;
    EXPECT_EQ(g.rate_sound.playback_rate, kNormalPlaybackRate);
    EXPECT_FALSE(rate_sweep_running(g));
  }
}

TEST_F(RateSound, SlideEndsOnCounter227From17000) {
  start_rate_sweep(g, 0, 17000, 11);
  frames(225);
  EXPECT_TRUE(rate_sweep_running(g));
  frames(1);
  EXPECT_FALSE(rate_sweep_running(g));
}

TEST_F(RateSound, QueuedRequestsPlayAtTheNormalRateBesideTheOneShot) {
  start_one_shot(g, 13000, 11);  // what table4's plunger release does
  g.sound_request = 6;
  EXPECT_EQ(frames(1), (std::vector<Start>{{1, 6, 11000}, {1, 11, 13000}}));
  EXPECT_EQ(g.rate_sound.playback_rate, 13000) << "kept until a sweep changes it";
  EXPECT_EQ(g.rate_sound.one_shot_effect, 0);
}

TEST_F(RateSound, FlipperRequestDuringASweepIsDroppedUnplayed) {
  start_rate_sweep(g, 0, 11000, 8);
  g.sound_request = 4;
  EXPECT_TRUE(frames(1).empty());
  EXPECT_EQ(g.sound_request, kNoSound);
  g.sound_request = 3;  // the spacing restarted: plays on the fifth frame
  EXPECT_EQ(frames(5), (std::vector<Start>{{1, 8, 10000}, {5, 3, 11000}}));
  frames(40);  // the slide has ended; the spacing runs on while a request waits
  g.sound_request = 4;
  EXPECT_EQ(frames(5), (std::vector<Start>{{5, 4, 11000}}));
}

TEST_F(RateSound, WithoutTheDriverStepsAreSilentAndTheOneShotGoesToTheSpeaker) {
  g.driver_present = 0;
  start_rate_sweep(g, 0, 15000, 8);
  frames(3);
  EXPECT_EQ(g.speaker_request, kNoSound);
  start_one_shot(g, 13000, 11);
  frames(1);
  EXPECT_EQ(g.speaker_request, 11);
}

TEST_F(Table6RateSound, RisingSweepEveryEightFramesThenItsEndEffect) {
  start_rate_sweep(g, 0, 10000, 7, 9);
  std::vector<Start> want;
  for (int i = 0; i < 8; ++i) want.push_back({8 + 8 * i, 7, 12000 + 2000 * i});
  want.push_back({72, 9, 11000});
  EXPECT_EQ(frames(80), want);
  EXPECT_EQ(g.rate_sound.sweeps[0].end_effect, 0);
}

TEST_F(Table6RateSound, FallingSweepAndARingOneShotInside) {
  start_rate_sweep(g, 1, 8000, 7);
  EXPECT_EQ(frames(40), (std::vector<Start>{{8, 7, 7000}, {16, 7, 6000}, {24, 7, 5000}}));
  EXPECT_EQ(g.rate_sound.playback_rate, kNormalPlaybackRate);
  // A ring passed during a rising sweep: the sweep goes on from the one-shot's rate.
  start_rate_sweep(g, 0, 10000, 7);
  frames(4);
  start_one_shot(g, 24000, 7);
  EXPECT_EQ(frames(12), (std::vector<Start>{{1, 7, 24000}, {4, 7, 26000}}));
  EXPECT_EQ(frames(8), std::vector<Start>{});
  EXPECT_FALSE(rate_sweep_running(g));
}

}  // namespace
}  // namespace engine
