// pc_probe: a small DOS-style program of the test suite that shows a known frame and echoes
// the keyboard, for tests of the runtime, the window frontend and determinism.
//
// DOS command line (after --): optional words
//   240   the tables' 320 x 240 mode with the split panel (default: mode 13h, 320 x 200)
//   beep  the PC speaker plays 440 Hz for the whole run
//   file  PROBE.DAT is created and grows by 512 bytes a frame, never closed
//
// The frame: DAC entry 0 black, 1 red (63,0,0), 2 green (0,63,0), 3 white (63,63,63),
// 4 blue (0,0,63). Pixels with x < 160 are red, the others green, and the 16 x 16 square at
// the top left is white. In the 240 mode the panel below the split (frame rows 221-239) is
// blue. The border is black.
//
// Output (stdout, one line each): "pc_probe ready" once the frame has been shown, then for
// every byte from the keyboard "scan XX frame F tick T" (XX the byte in hex, F the displayed
// frame count, T the probe's own 100 Hz timer ticks), and "bye" when Esc (make code 01) came:
// the probe then restores the timer, the vectors and text mode and exits with code 0.
// Otherwise it runs until --frames or the window ends it.
#include <cstdio>
#include <deque>
#include <string>

#include "platform/machine.h"
#include "platform/runtime.h"
#include "platform/tests/video_modes.h"

namespace {

using pc::FarPtr;
using pc::Machine;
using pc::Regs;

constexpr uint16_t kTimerDivisor = 11932;  // 100 Hz
constexpr uint16_t kPageBase = 0x0640;

struct Probe {
  FarPtr old_int8, old_int9;
  std::deque<uint8_t> scans;
  uint32_t ticks = 0;
};
Probe probe;

void print(Machine& m, const std::string& text) {
  const std::string line = text + "\r\n$";
  m.write_linear(uint32_t(0x5000) << 4, reinterpret_cast<const uint8_t*>(line.data()),
                 uint32_t(line.size()));
  Regs r;
  r.ax = 0x0900;
  r.ds = 0x5000;
  r.dx = 0;
  m.intr(0x21, r);
}

FarPtr get_vector(Machine& m, uint8_t n) {
  Regs r;
  r.ax = uint16_t(0x3500 | n);
  m.intr(0x21, r);
  return FarPtr{r.es, r.bx};
}

void set_vector(Machine& m, uint8_t n, FarPtr v) {
  Regs r;
  r.ax = uint16_t(0x2500 | n);
  r.ds = v.seg;
  r.dx = v.off;
  m.intr(0x21, r);
}

void set_timer(Machine& m, uint8_t control, uint16_t divisor) {
  m.out(0x43, control);
  m.out(0x40, uint8_t(divisor));
  m.out(0x40, uint8_t(divisor >> 8));
}

void set_dac(Machine& m, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
  m.out(0x3C8, index);
  m.out(0x3C9, r);
  m.out(0x3C9, g);
  m.out(0x3C9, b);
}

uint8_t colour_at(int x, int y) {
  if (x < 16 && y < 16) return 3;
  return x < 160 ? 1 : 2;
}

void draw_mode13(Machine& m) {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) m.poke(0xA000, uint16_t(y * 320 + x), colour_at(x, y));
}

void draw_tables_mode(Machine& m) {
  for (int plane = 0; plane < 4; ++plane) {
    m.outw(0x3C4, uint16_t((1 << plane) << 8 | 0x02));
    for (int y = 0; y < 400; ++y)
      for (int x = plane; x < 320; x += 4)
        m.poke(0xA000, uint16_t(kPageBase + y * 80 + x / 4), colour_at(x, y));
    for (int offset = 0; offset < 20 * 80; ++offset) m.poke(0xA000, uint16_t(offset), 4);
  }
  pc::test::set_start_address(m, kPageBase);
}

void probe_main(Machine& m) {
  Regs psp_call;
  psp_call.ax = 0x6200;
  m.intr(0x21, psp_call);
  const uint16_t psp = psp_call.bx;
  std::string tail;
  for (int i = 0; i < m.peek(psp, 0x80); ++i) tail += char(m.peek(psp, uint16_t(0x81 + i)));
  const bool tall = tail.find("240") != std::string::npos;
  const bool beep = tail.find("beep") != std::string::npos;
  const bool file = tail.find("file") != std::string::npos;
  uint16_t file_handle = 0;
  if (file) {
    const std::string name = "PROBE.DAT";
    m.write_linear(uint32_t(0x5000) << 4, reinterpret_cast<const uint8_t*>(name.c_str()),
                   uint32_t(name.size() + 1));
    Regs create;
    create.ax = 0x3C00;
    create.ds = 0x5000;
    create.dx = 0;
    m.intr(0x21, create);
    file_handle = create.ax;
  }

  if (tall) {
    pc::test::set_table_mode(m);
    draw_tables_mode(m);
  } else {
    pc::test::set_bios_mode(m, 0x13);
    draw_mode13(m);
  }
  set_dac(m, 0, 0, 0, 0);
  set_dac(m, 1, 63, 0, 0);
  set_dac(m, 2, 0, 63, 0);
  set_dac(m, 3, 63, 63, 63);
  set_dac(m, 4, 0, 0, 63);

  probe.old_int8 = get_vector(m, 8);
  probe.old_int9 = get_vector(m, 9);
  set_vector(m, 8, m.register_far([&m](Regs& r) {
    ++probe.ticks;
    m.far_call(probe.old_int8, r);  // the BIOS counts and acknowledges
  }));
  set_vector(m, 9, m.register_far([&m](Regs&) {
    probe.scans.push_back(m.in(0x60));
    const uint8_t control = m.in(0x61);
    m.out(0x61, control | 0x80);
    m.out(0x61, control);
    m.out(0x20, 0x20);
  }));
  set_timer(m, 0x34, kTimerDivisor);
  if (beep) {
    m.out(0x43, 0xB6);
    m.out(0x42, uint8_t(1193182 / 440));
    m.out(0x42, uint8_t((1193182 / 440) >> 8));
    m.out(0x61, m.in(0x61) | 0x03);
  }

  pc::test::wait_retrace_start(m);
  pc::test::wait_retrace_start(m);  // the start address is latched and the frame shown
  print(m, "pc_probe ready");
  for (bool done = false; !done;) {
    pc::test::wait_retrace_start(m);
    if (file) {
      Regs write;
      write.ax = 0x4000;
      write.bx = file_handle;
      write.cx = 512;
      write.ds = 0x6000;
      write.dx = 0;
      m.intr(0x21, write);
    }
    while (!probe.scans.empty()) {
      const uint8_t scan = probe.scans.front();
      probe.scans.pop_front();
      char line[64];
      std::snprintf(line, sizeof line, "scan %02X frame %llu tick %u", scan,
                    static_cast<unsigned long long>(m.frames_displayed()), probe.ticks);
      print(m, line);
      done = done || scan == 0x01;
    }
  }
  print(m, "bye");
  m.out(0x61, m.in(0x61) & ~0x03);
  set_timer(m, 0x36, 0);
  set_vector(m, 8, probe.old_int8);
  set_vector(m, 9, probe.old_int9);
  pc::test::set_bios_mode(m, 0x03);
  Regs r;
  r.ax = 0x4C00;
  m.intr(0x21, r);
}

}  // namespace

int main(int argc, char** argv) { return pc::run_program(argc, argv, "pc_probe", probe_main); }
