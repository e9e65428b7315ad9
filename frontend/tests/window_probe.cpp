// window_probe: a small DOS program for the window test. It shows a known picture in mode 13h
// (red, green, blue quarters and a one-pixel checker), says "ready" once it has been
// displayed, and then prints every byte its keyboard handler reads from port 60h, in hex, one
// per line. It runs until its window is closed.
#include <cstdio>
#include <deque>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "probe_main.h"

namespace {

constexpr uint8_t kRed = 1, kGreen = 2, kBlue = 3, kWhite = 4;

void set_colour(pc::Machine& m, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
  m.out(0x3C8, index);
  m.out(0x3C9, r);
  m.out(0x3C9, g);
  m.out(0x3C9, b);
}

uint8_t colour_at(int x, int y) {
  if (y < 100) return x < 160 ? kRed : kGreen;
  if (x < 160) return kBlue;
  if (y < 150) return kWhite;
  return x % 2 == 0 ? kWhite : 0;
}

void wait_retrace_start(pc::Machine& m) {
  while (m.in(0x3DA) & 0x08) m.wait();
  while (!(m.in(0x3DA) & 0x08)) m.wait();
}

// "$"-terminated text through DOS function 09h, from the program's own memory after its PSP.
void print(pc::Machine& m, const std::string& text) {
  const uint16_t seg = uint16_t(m.dos().psp_segment() + 0x10);
  for (size_t i = 0; i < text.size(); ++i) m.poke(seg, uint16_t(i), uint8_t(text[i]));
  m.poke(seg, uint16_t(text.size()), '$');
  pc::Regs r;
  r.ax = 0x0900;
  r.ds = seg;
  r.dx = 0;
  m.intr(0x21, r);
  std::fflush(stdout);  // the test reads the output while the program runs
}

void probe(pc::Machine& m) {
  std::deque<uint8_t> received;
  m.set_vector(9, m.register_far([&](pc::Regs&) {
    received.push_back(m.in(0x60));
    m.out(0x20, 0x20);
  }));

  pc::Regs r;
  r.ax = 0x0013;
  m.intr(0x10, r);
  set_colour(m, kRed, 63, 0, 0);
  set_colour(m, kGreen, 0, 63, 0);
  set_colour(m, kBlue, 0, 0, 63);
  set_colour(m, kWhite, 63, 63, 63);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) m.poke(0xA000, uint16_t(y * 320 + x), colour_at(x, y));
  wait_retrace_start(m);
  wait_retrace_start(m);
  print(m, "ready\r\n");

  char hex[8];
  for (;;) {
    while (received.empty()) m.wait();
    std::snprintf(hex, sizeof hex, "%02X\r\n", received.front());
    received.pop_front();
    print(m, hex);
  }
}

}  // namespace

int main(int argc, char** argv) { return run_probe(argc, argv, probe); }
