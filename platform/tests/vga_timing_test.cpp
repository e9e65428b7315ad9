/*
 * Checks the retrace and blanking edges the VGA puts on the machine's virtual clock. For each mode
 * setup it checks the period between retrace starts and the reported frame rate. It also checks
 * the display-disabled bit's span in the tables' mode, and that frame observers see every retrace
 * once, numbered from 1. Each test masks all IRQs at the PIC, so waits end only at the card's
 * edges.
 */
#include <functional>

#include "platform/tests/vga_fixture.h"
#include "platform/tests/video_modes.h"

namespace pc {
namespace {

using test::VgaTest;

struct ModeCase {
  const char* name;
  std::function<void(Machine&)> set;
  double hz;
  Ticks period;  // ticks from one retrace start to the next, give or take one
};

class VgaTiming : public VgaTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(VgaTiming, RetraceEdgesFollowTheProgrammedTiming) {
  const ModeCase& c = GetParam();
  m.out(0x21, 0xFF);  // no interrupts: only the VGA's own edges remain
  c.set(m);
  test::wait_retrace_start(m);  // new timing holds from the next frame
  test::wait_retrace_start(m);
  EXPECT_NEAR(vga.frame_rate(), c.hz, 0.01) << c.name;

  std::vector<Ticks> starts, ends;
  int polls = 0;
  for (int frame = 0; frame < 10; ++frame) {
    while (m.in(0x3DA) & 0x08) ++polls, m.wait();
    ends.push_back(m.now());
    while (!(m.in(0x3DA) & 0x08)) ++polls, m.wait();
    starts.push_back(m.now());
  }
  // There are two edges per frame over ten frames; more than five polls a frame means a wait
  // stopped short of an edge.
  EXPECT_LE(polls, 10 * 5) << "every poll lands on an edge";
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_NEAR(double(starts[i] - starts[i - 1]), double(c.period), 1.0) << c.name;
    // ends[i] comes before starts[i], so their gap is the period less the retrace, e.g. 2 * 19982
    // / 527 ≈ 76 ticks.
    EXPECT_NEAR(double(starts[i] - ends[i]), double(c.period - 76), 1.0)
        << c.name;  // a retrace of 2 lines
  }
  // Nine periods separate the first start from the last, each kPitHz / rate, e.g. 1193182 / 59.71
  // ≈ 19983 ticks.
  EXPECT_NEAR(double(starts.back() - starts.front()), 9.0 * kPitHz / vga.frame_rate(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VgaTiming,
    testing::Values(
        ModeCase{"tables 320x240", [](Machine& m) { test::set_table_mode(m); }, 59.71, 19982},
        ModeCase{"setup 320x200", [](Machine& m) { test::set_setup_mode(m); }, 70.09, 17024},
        ModeCase{"mode 13h", [](Machine& m) { test::set_bios_mode(m, 0x13); }, 70.09, 17024},
        ModeCase{"text 03h", [](Machine& m) { test::set_bios_mode(m, 0x03); }, 70.09, 17025}),
    [](const testing::TestParamInfo<ModeCase>& p) { return std::to_string(p.index); });

TEST_F(VgaTest, DisplayDisabledBitCoversTheLinesBelowThePicture) {
  test::set_table_mode(m);
  m.out(0x21, 0xFF);
  test::wait_retrace_start(m);
  test::wait_retrace_start(m);
  const Ticks retrace = m.now();
  // Right after the retrace starts, both the retrace and the blank bits are set.
  EXPECT_EQ(m.in(0x3DA) & 0x09, 0x09);
  while (m.in(0x3DA) & 0x01) m.wait();  // the next frame's first line
  const Ticks active = m.now();
  while (!(m.in(0x3DA) & 0x01)) m.wait();
  const Ticks blank = m.now();
  // 527 lines per frame: 490 before the retrace, 480 displayed.
  EXPECT_NEAR(double(active - retrace), 37.0 * 19982 / 527, 1.0);
  EXPECT_NEAR(double(blank - active), 480.0 * 19982 / 527, 1.0);
}

TEST_F(VgaTest, EachRetraceReachesTheMachineOnce) {
  test::set_table_mode(m);
  std::vector<uint64_t> numbers;
  m.add_frame_observer([&](Machine& machine, const Frame& f) {
    numbers.push_back(f.number);
    EXPECT_EQ(machine.frames_displayed(), f.number);
  });
  m.out(0x21, 0xFF);
  m.consume(kPitHz);  // one second
  // At about 59.71 Hz, one second holds 59 to 61 retraces.
  EXPECT_GE(numbers.size(), 59u);
  EXPECT_LE(numbers.size(), 61u);
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], i + 1);
}

}  // namespace
}  // namespace pc
