/*
 * Tests the emulated interval timer through a Machine. Channel 0's interrupt times are recorded
 * under the power-on divisor and after reprogramming, including how a control word or a bare count
 * changes the period and how an incomplete count stops the channel. Further tests cover count
 * zero, latched reads, and the speaker frequency of channel 2 as gated by port 0x61. All times are
 * PIT ticks since the machine started.
 */
#include "platform/pit.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"

namespace pc {
namespace {

// Records the time of every timer interrupt and acknowledges it.
struct TickRecorder {
  // Installs the recorder on vector 8 and sends an end-of-interrupt from inside, so the PIC can
  // deliver the next tick.
  explicit TickRecorder(Machine& m) : machine(m) {
    m.set_vector(8, m.register_far([this](Regs&) {
      times.push_back(machine.now());
      machine.out(0x20, 0x20);
    }));
  }
  void run_until(size_t count) {
    while (times.size() < count) machine.wait();
  }
  Machine& machine;
  std::vector<Ticks> times;
};

void program_channel0(Machine& m, uint8_t mode, uint16_t divisor) {
  // The control word selects channel 0, low-then-high byte access and the mode; for example, mode
  // 2 gives 0x34.
  m.out(0x43, uint8_t(0x30 | mode << 1));
  m.out(0x40, uint8_t(divisor));
  m.out(0x40, uint8_t(divisor >> 8));
}

TEST(Pit, PowerOnRateIsEighteenPointTwoHertz) {
  Machine m;
  TickRecorder r(m);
  r.run_until(3);
  // The power-on divisor is 65536, so the interrupts come at multiples of 65536.
  EXPECT_EQ(r.times, (std::vector<Ticks>{65536, 131072, 196608}));
}

TEST(Pit, ModesTwoAndThreeFireOncePerCount) {
  for (uint8_t mode : {2, 3}) {
    Machine m;
    TickRecorder r(m);
    m.consume(100);
    program_channel0(m, mode, 6300);
    r.run_until(3);
    // Programmed at tick 100 with 6300, the channel fires 6300 later at 6400, then every 6300, in
    // both modes.
    EXPECT_EQ(r.times, (std::vector<Ticks>{6400, 12700, 19000})) << "mode " << int(mode);
  }
}

TEST(Pit, ControlWordRestartsThePeriodAndBareCountWaitsForItsEnd) {
  Machine m;
  TickRecorder r(m);
  program_channel0(m, 2, 6300);
  r.run_until(1);  // 6300
  m.consume(1000);
  program_channel0(m, 2, 19440);  // restart at 7300
  r.run_until(2);
  EXPECT_EQ(r.times[1], 7300u + 19440u);
  // A new count without a control word: the running period ends first.
  m.consume(100);
  m.out(0x40, uint8_t(6400 & 0xFF));
  m.out(0x40, uint8_t(6400 >> 8));
  r.run_until(4);
  // The bare count 6400 takes effect only when the 19440 period running at the write ends, so the
  // third interrupt still comes at 7300 + 2 * 19440.
  EXPECT_EQ(r.times[2], 7300u + 2 * 19440u);
  EXPECT_EQ(r.times[3], 7300u + 2 * 19440u + 6400u);
}

TEST(Pit, StoppedWhileItsCountIsIncomplete) {
  Machine m;
  TickRecorder r(m);
  m.out(0x43, 0x34);
  m.out(0x40, 0x00);  // low byte only: the channel waits for the high byte
  m.consume(200000);
  EXPECT_TRUE(r.times.empty());
  m.out(0x40, 0x10);  // 0x1000
  r.run_until(1);
  // Counting starts only when the high byte completes the count at tick 200000, so the first
  // interrupt comes 0x1000 later.
  EXPECT_EQ(r.times[0], 200000u + 0x1000u);
}

TEST(Pit, CountZeroMeansSixtyFiveThousandFiveHundredThirtySix) {
  Machine m;
  program_channel0(m, 3, 0);
  EXPECT_EQ(m.pit().period(), 65536u);
}

TEST(Pit, LatchedCountReadsRemainingTicks) {
  Machine m;
  program_channel0(m, 2, 1000);
  m.cli();
  m.consume(300);
  // Control word 0x00 latches channel 0's count at tick 300: 1000 - 300 = 700 remain.
  m.out(0x43, 0x00);
  m.consume(5);  // the latch holds the value of the moment it was taken
  const int value = m.in(0x40) | m.in(0x40) << 8;
  EXPECT_EQ(value, 700);
}

TEST(Pit, SpeakerSoundsOnlyWithGateAndDataBits) {
  Machine m;
  m.out(0x43, 0xB6);
  m.out(0x42, uint8_t(1193 & 0xFF));
  m.out(0x42, uint8_t(1193 >> 8));
  EXPECT_EQ(m.pit().speaker_frequency(), 0.0);
  // The gate bit alone leaves the speaker silent; bits 0 and 1 must both be set.
  m.out(0x61, m.in(0x61) | 0x01);
  EXPECT_EQ(m.pit().speaker_frequency(), 0.0);
  m.out(0x61, m.in(0x61) | 0x03);
  // A divisor of 1193 gives 1193182 / 1193, about 1000.15 Hz.
  EXPECT_NEAR(m.pit().speaker_frequency(), 1000.15, 0.01);
  m.out(0x61, m.in(0x61) & ~0x03);
  EXPECT_EQ(m.pit().speaker_frequency(), 0.0);
}

}  // namespace
}  // namespace pc
