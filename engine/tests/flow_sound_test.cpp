// Sound: the request queue's spacing, the driver's two alternating channels and stereo
// positions, the switches, and the PC-speaker lists played one divisor per timer tick.
#include <gtest/gtest.h>

#include <vector>

#include "engine/main_loop_steps.h"
#include "engine/sound.h"
#include "engine/tests/fixture/fixture_run.h"
#include "platform/pit.h"

namespace engine {
namespace {

using fixture::DriverCall;
using fixture::kLauncherArea;

class Sound : public ::testing::Test {
 protected:
  Sound() {
    g.sound_fx_on = 1;
    g.driver_present = 1;
    g.music_driver_entry = fixture::kDriverEntry;
    g.launcher_area = kLauncherArea;
  }

  // Effects started through the driver, in order.
  std::vector<int> started() const {
    std::vector<int> out;
    for (const DriverCall& c : run.driver_calls)
      if (c.group == 3 && c.function == 1) out.push_back((c.di - kLauncherArea.off) / 64);
    return out;
  }
  std::vector<DriverCall> calls_of(uint16_t group, uint8_t function) const {
    std::vector<DriverCall> out;
    for (const DriverCall& c : run.driver_calls)
      if (c.group == group && c.function == function) out.push_back(c);
    return out;
  }

  fixture::FixtureRun run;
  GameState& g = run.g;
  Engine& e = run.e;
};

TEST_F(Sound, QueueSpacesEffectsFiveFramesApart) {
  // Frame 0: the first request plays at once.
  g.sound_request = 3;
  step_sound_queue(e);
  EXPECT_EQ(started(), (std::vector<int>{3}));
  // A request posted later plays on the fifth frame that sees it.
  g.sound_request = 8;
  for (int frame = 1; frame <= 4; ++frame) {
    step_sound_queue(e);
    EXPECT_EQ(started().size(), 1u) << frame;
  }
  step_sound_queue(e);
  EXPECT_EQ(started(), (std::vector<int>{3, 8}));
  // The spacing rests while nothing waits; of two requests posted together the second plays.
  for (int frame = 0; frame < 10; ++frame) step_sound_queue(e);
  g.sound_request = 11;
  g.sound_request = 12;
  for (int frame = 0; frame < 5; ++frame) step_sound_queue(e);
  EXPECT_EQ(started(), (std::vector<int>{3, 8, 12}));
  EXPECT_EQ(g.sound_request, kNoSound);
}

TEST_F(Sound, ChannelsAlternateAndTheThirdStopsTheFirst) {
  for (uint8_t effect : {1, 2, 3}) play_sound_effect(e, effect, kPanLeft);
  // Handles 5, 6, 7 on channels 1, 0, 1: the third start stops handle 5 first.
  const std::vector<DriverCall> stops = calls_of(3, 2);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].al, 5);
  EXPECT_EQ(g.fx_handles[1], 7);
  EXPECT_EQ(g.fx_handles[0], 6);
  EXPECT_EQ(g.fx_channel, 1);
  // The record's far address: the shared area's segment and offset + 64 x effect.
  EXPECT_EQ(started(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Sound, StereoPositionFromHintOrBallZero) {
  struct Case {
    uint8_t pan;
    int16_t ball_x;
    uint8_t position;
  };
  for (const Case c : {Case{kPanByBall, 145, 0x00}, Case{kPanByBall, 146, 0xE0},
                       Case{kPanLeft, 300, 0x00}, Case{kPanRight, 0, 0xE0}, Case{0x70, 0, 0x60}}) {
    run.driver_calls.clear();
    g.balls.ball_x[0] = c.ball_x;
    play_sound_effect(e, 4, c.pan);
    const std::vector<DriverCall> positions = calls_of(3, 4);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].cl, c.position) << int(c.pan) << " " << c.ball_x;
    EXPECT_EQ(positions[0].al, calls_of(3, 1)[0].al) << "the handle just started";
  }
}

TEST_F(Sound, RefusedEffectKeepsTheStoppedHandle) {
  play_sound_effect(e, 1);  // channel 1, handle 5
  play_sound_effect(e, 2);  // channel 0, handle 6
  run.next_handle = 0xFF;
  play_sound_effect(e, 3);  // channel 1: stops 5, the driver refuses
  EXPECT_EQ(calls_of(3, 4).size(), 2u) << "no stereo position for a refused effect";
  EXPECT_EQ(g.fx_handles[1], 5);
}

TEST_F(Sound, NothingIsSentWhenSwitchedOffOrWithoutArea) {
  g.sound_fx_on = 0;
  play_sound_effect(e, 1);
  g.sound_fx_on = 1;
  g.launcher_area.seg = 0;
  play_sound_effect(e, 1);
  EXPECT_TRUE(run.driver_calls.empty());
  EXPECT_EQ(g.speaker_request, kNoSound);
}

TEST_F(Sound, RateWordAndMaskedInterruptsWhereTheTableAsks) {
  play_sound_effect(e, 2);
  EXPECT_TRUE(calls_of(3, 1)[0].interrupts_on);  // table1 leaves them enabled
  FlowTable& flow = run.table.profile.flow;
  flow.sound.masks_interrupts = true;
  flow.sound.effect_rate = [](Engine&) { return uint16_t(13000); };
  play_sound_effect(e, 4);
  EXPECT_FALSE(calls_of(3, 1)[1].interrupts_on);
  EXPECT_TRUE(run.m.interrupts_enabled());
  EXPECT_EQ(run.m.peekw(kLauncherArea.seg, uint16_t(kLauncherArea.off + 4 * 64 + 62)), 13000);
}

TEST_F(Sound, DriverFunctionsAreCalledOnlyWithTheDriver) {
  music_on(e);
  music_off(e);
  music_final_stop(e);
  driver_poll(e);
  EXPECT_EQ(run.driver_calls.size(), 4u);
  EXPECT_EQ(run.driver_calls[0], (DriverCall{2, 3, 0, 0, 0}));
  EXPECT_EQ(run.driver_calls[3].group, 5);
  g.driver_present = 0;
  music_on(e);
  driver_poll(e);
  stop_effect_channels(e);
  EXPECT_EQ(run.driver_calls.size(), 4u);
}

class Speaker : public Sound {
 protected:
  Speaker() { g.driver_present = 0; }
  // The speaker's tone after each of `ticks` timer ticks, as divisors (0 silent).
  std::vector<int> play_ticks(int ticks) {
    std::vector<int> divisors;
    for (int i = 0; i < ticks; ++i) {
      speaker_step(e);
      const double f = run.m.pit().speaker_frequency();
      divisors.push_back(f == 0 ? 0 : int(pc::kPitHz / f + 0.5));
    }
    return divisors;
  }
};

TEST_F(Speaker, ListsRunOnIntoTheNextStoredList) {
  play_sound_effect(e, 3, kPanRight);
  EXPECT_EQ(g.speaker_request, 3);
  EXPECT_EQ(play_ticks(8), (std::vector<int>{100, 255, 255, 2000, 2200, 2400, 0, 0}));
}

TEST_F(Speaker, ANewRequestWaitsForTheRunningListAndTheLastWins) {
  play_sound_effect(e, 1);
  play_ticks(2);
  play_sound_effect(e, 2);
  play_sound_effect(e, 4);
  EXPECT_EQ(play_ticks(9), (std::vector<int>{160, 180, 200, 0, 8000, 9000, 8000, 9000, 0}));
}

TEST_F(Speaker, SilentWithTheDriver) {
  g.speaker_request = 1;
  g.driver_present = 1;
  EXPECT_EQ(play_ticks(3), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace engine
