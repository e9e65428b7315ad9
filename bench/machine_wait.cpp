// The virtual PC's own cost: frames per second of an idle program in the tables' mode with the
// timer at the substep rate (about four ticks a frame) and the retrace polled through wait(),
// headless without composing frames; and plain writes through the A000h window.
#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/vga.h"

namespace {

void write_crtc(pc::Machine& m, uint8_t index, uint8_t value) { m.outw(0x3D4, uint16_t(value << 8 | index)); }

void tables_mode(pc::Machine& m) {
  pc::Regs r;
  r.ax = 0x13;
  m.intr(0x10, r);
  m.outw(0x3C4, 0x0604);
  m.out(0x3C2, 0xE3);
  write_crtc(m, 0x11, 0x2C);
  for (uint16_t v : {0x0D06, 0x3E07, 0x4109, 0xEA10, 0xAC11, 0xDF12, 0x0014, 0xE715, 0x0616, 0xE317}) m.outw(0x3D4, v);
}

void IdleFrames(benchmark::State& state) {
  pc::Machine m;
  pc::Vga vga(m);
  m.attach_vga(vga);
  vga.set_composing(false);
  tables_mode(m);
  m.set_vector(8, m.register_far([&m](pc::Regs&) { m.out(0x20, 0x20); }));
  m.out(0x43, 0x34);
  m.out(0x40, uint8_t(6300 & 0xFF));
  m.out(0x40, uint8_t(6300 >> 8));
  for (auto _ : state) {
    while (m.in(0x3DA) & 0x08) m.wait();
    while (!(m.in(0x3DA) & 0x08)) m.wait();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(IdleFrames);

void PlanarWrites(benchmark::State& state) {
  pc::Machine m;
  pc::Vga vga(m);
  m.attach_vga(vga);
  tables_mode(m);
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
