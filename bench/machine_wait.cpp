// The virtual PC's own cost: frames per second of an idle program in the tables' mode with the
// timer at the substep rate (about four ticks a frame) and the retrace polled through wait(),
// headless without composing frames; and plain writes through the A000h window.
#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/tests/video_modes.h"
#include "platform/vga.h"

namespace {

using pc::test::set_table_mode;
using pc::test::wait_retrace_start;

void IdleFrames(benchmark::State& state) {
  pc::Machine m;
  pc::Vga vga(m);
  m.attach_vga(vga);
  vga.set_composing(false);
  set_table_mode(m);
  m.set_vector(8, m.register_far([&m](pc::Regs&) { m.out(0x20, 0x20); }));
  m.out(0x43, 0x34);
  m.out(0x40, uint8_t(6300 & 0xFF));
  m.out(0x40, uint8_t(6300 >> 8));
  for (auto _ : state) wait_retrace_start(m);
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(IdleFrames);

void PlanarWrites(benchmark::State& state) {
  pc::Machine m;
  pc::Vga vga(m);
  m.attach_vga(vga);
  set_table_mode(m);
  for (auto _ : state) {
    for (int plane = 0; plane < 4; ++plane) {
      m.outw(0x3C4, uint16_t((1 << plane) << 8 | 0x02));
      for (uint16_t offset = 0; offset < 32000; ++offset) m.poke(0xA000, offset, uint8_t(offset));
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 128000);
}
BENCHMARK(PlanarWrites);

}  // namespace
