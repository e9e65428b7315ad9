// The driver's far-call interface: handles and channels, refusals, stereo position, music,
// and the record of every call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "resident/music_driver.h"
#include "resident/resident.h"
#include "resident/sound_sets.h"
#include "tables/registry.h"
#include "tables/table_tunes.h"

namespace launcher {
namespace {

using namespace engine::driver;

constexpr int kFlipper = 4;  // 45 ms in table1's set
constexpr int kDrain = 20;   // the longest tone of the set

class Driver : public ::testing::Test {
 protected:
  explicit Driver(bool keep_calls = true) {
    const auto records = shared_area_records(tables::sounds_of(1));
    m.write_linear(kSharedArea.linear(), records.data(), uint32_t(records.size()));
    driver = install_music_driver(m, kDriverEntry, *tables::kTableTunes[0], keep_calls);
  }

  uint8_t call(uint16_t group, uint8_t function, uint8_t al = 0, uint8_t cl = 0, uint16_t cx = 0,
               uint16_t di = 0) {
    pc::Regs r;
    r.bx = group;
    r.set_dl(function);
    r.set_al(al);
    r.set_cl(cl);
    r.cx = uint16_t(cl | cx);
    r.di = di;
    m.far_call(kDriverEntry, r);
    return r.al();
  }
  uint8_t start(int effect) {
    return call(kEffects, kStartEffect, 0, 0, kSharedArea.seg,
                uint16_t(kSharedArea.off + kRecordSize * effect));
  }
  void stop(uint8_t handle) { call(kEffects, kStopChannel, handle); }
  void position(uint8_t handle, uint8_t at) { call(kEffects, kSetPosition, handle, at); }
  pc::Ticks length_of(int effect) const {
    return pc::Ticks(sound_set(tables::sounds_of(1))[size_t(effect)].length_ms) * pc::kPitHz / 1000;
  }
  // Left and right energy of what the mixer plays over the next `ms` milliseconds.
  std::pair<double, double> listen(int ms) {
    m.consume(pc::ticks_from_us(uint64_t(ms) * 1000));
    std::vector<int16_t> out;
    m.mixer().render_until(m.now(), out);
    double left = 0, right = 0;
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
      left += double(out[i]) * out[i];
      right += double(out[i + 1]) * out[i + 1];
    }
    return {left, right};
  }

  pc::Machine m;
  std::shared_ptr<MusicDriver> driver;
};

TEST_F(Driver, FourChannelsThenRefusal) {
  std::vector<uint8_t> handles;
  for (int i = 0; i < MusicDriver::kChannels; ++i) handles.push_back(start(kDrain));
  for (size_t i = 0; i < handles.size(); ++i) {
    EXPECT_LT(handles[i], 0x80);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(handles[i], handles[j]);
  }
  EXPECT_EQ(start(kDrain), kRefused);
  stop(handles[1]);
  const uint8_t again = start(kDrain);
  EXPECT_NE(again, kRefused);
  EXPECT_NE(again, handles[1]);  // a new handle for the channel
}

TEST_F(Driver, AHandleNamesOneStartOnly) {
  std::vector<uint8_t> handles;
  for (int i = 0; i < MusicDriver::kChannels; ++i) handles.push_back(start(kDrain));
  stop(handles[0]);
  const uint8_t newer = start(kDrain);  // on the channel handles[0] had
  ASSERT_NE(newer, kRefused);
  stop(handles[0]);  // stale: must not stop the newer effect
  EXPECT_EQ(start(kDrain), kRefused);
  stop(newer);
  EXPECT_NE(start(kDrain), kRefused);
}

TEST_F(Driver, AChannelIsFreeWhenItsEffectEndsAtTheRecordsRate) {
  for (uint16_t rate : {uint16_t(kNominalRate), uint16_t(2 * kNominalRate)}) {
    SCOPED_TRACE(rate);
    m.pokew(kSharedArea.seg, uint16_t(kSharedArea.off + kRecordSize * kFlipper + record_at::kRate),
            rate);
    for (int i = 0; i < MusicDriver::kChannels; ++i) ASSERT_NE(start(kFlipper), kRefused);
    const pc::Ticks length = length_of(kFlipper) * kNominalRate / rate;
    m.consume(length - length / 10);
    EXPECT_EQ(start(kFlipper), kRefused);
    m.consume(length / 5);
    EXPECT_NE(start(kFlipper), kRefused);
    m.consume(2 * length);  // all channels free again
  }
}

// A table writes any rate word: a long effect at the slowest one lasts for weeks, and what it
// plays is still rendered block by block (UBSan: no frame count out of an int's range).
TEST_F(Driver, TheSlowestRateStillPlays) {
  const uint16_t record = uint16_t(kSharedArea.off + kRecordSize * kDrain);
  m.pokew(kSharedArea.seg, uint16_t(record + record_at::kLengthMs), 60'000);
  m.pokew(kSharedArea.seg, uint16_t(record + record_at::kRate), 1);
  ASSERT_NE(start(kDrain), kRefused);
  const auto [left, right] = listen(50);
  EXPECT_GT(left + right, 0.0);
}

TEST_F(Driver, RefusesRecordsThatAreNoEffectAndEverythingAfterTheFinalStop) {
  m.poke(kSharedArea.seg, kSharedArea.off, 'S');  // the mailbox over record 0
  m.poke(kSharedArea.seg, uint16_t(kSharedArea.off + 1), 'C');
  EXPECT_EQ(start(0), kRefused);
  EXPECT_NE(start(1), kRefused);
  call(kMusic, kFinalStop);
  EXPECT_EQ(start(1), kRefused);
  stop(kRefused);  // a refused start's handle changes nothing
  position(kRefused, 0);
}

TEST_F(Driver, StereoPositionPlacesTheEffect) {
  const struct {
    uint8_t position;
    double left_share_min, left_share_max;
  } cases[] = {{0x00, 0.99, 1.0}, {0x70, 0.45, 0.55}, {0xE0, 0.0, 0.01}, {0xF0, 0.0, 0.01}};
  for (const auto& c : cases) {
    const uint8_t handle = start(kDrain);
    position(handle, c.position);
    const auto [left, right] = listen(200);
    stop(handle);
    listen(20);
    ASSERT_GT(left + right, 0);
    const double share = left / (left + right);
    EXPECT_GE(share, c.left_share_min) << int(c.position);
    EXPECT_LE(share, c.left_share_max) << int(c.position);
  }
}

TEST_F(Driver, MusicPlaysUntilSwitchedOffAndFallsSilentAtTheFinalStop) {
  const auto [quiet_l, quiet_r] = listen(100);
  EXPECT_EQ(quiet_l + quiet_r, 0);
  call(kMusic, kMusicOn);
  const auto [l, r] = listen(1000);
  EXPECT_GT(l, 0);
  EXPECT_GT(r, 0);
  call(kMusic, kMusicOff);
  listen(20);  // the fade
  const auto [off_l, off_r] = listen(300);
  EXPECT_EQ(off_l + off_r, 0);

  call(kMusic, kMusicOn);
  start(kDrain);
  call(kMusic, kFinalStop);
  listen(20);
  call(kMusic, kMusicOn);
  const auto [end_l, end_r] = listen(300);
  EXPECT_EQ(end_l + end_r, 0);
}

TEST_F(Driver, EveryCallIsRecorded) {
  call(kMusic, kMusicOn);
  for (int i = 0; i < 3; ++i) call(kPoll, 0);
  const uint8_t h = start(2);
  position(h, 0xE0);
  call(kPoll, 0);
  stop(h);
  call(kMusic, kMusicOff);
  call(7, 1);
  call(kMusic, kFinalStop);
  std::vector<std::string> lines;
  for (const DriverCall& c : driver->calls()) lines.push_back(describe(c));
  const std::string handle = (h < 16 ? "0" : "") + [&] {
    char text[4];
    std::snprintf(text, sizeof text, "%x", h);
    return std::string(text);
  }();
  EXPECT_EQ(lines,
            (std::vector<std::string>{"music on", "poll x3", "start 0101:0180 -> " + handle,
                                      "position " + handle + " e0", "poll x1", "stop " + handle,
                                      "music off", "call bx=0007 dl=01", "final stop"}));
}

class DriverWithoutLog : public Driver {
 protected:
  DriverWithoutLog() : Driver(false) {}
};

// Ten minutes of a busy game, an effect and a poll every frame: nothing of it stays behind.
TEST_F(DriverWithoutLog, ALongGameHoldsNoCalls) {
  call(kMusic, kMusicOn);
  for (int frame = 0; frame < 10 * 60 * 70; ++frame) {
    const uint8_t h = start(frame % 8);
    position(h, uint8_t(frame));
    call(kPoll, 0);
    m.consume(pc::kPitHz / 70);
  }
  EXPECT_TRUE(driver->calls().empty());
}

}  // namespace
}  // namespace launcher
