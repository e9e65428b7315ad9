// Drawing straight into the planes must leave the card exactly as the byte path through the
// ports and the window does: the same drawing on two cards, one of which never takes the
// direct path, in the plain state and in states where the byte path has to stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/blit.h"
#include "graphics/score_panel.h"
#include "graphics/sprites.h"
#include "graphics/tests/art_fixture.h"
#include "graphics/vga_access.h"
#include "graphics/video.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace gfx {
namespace {

using test::planar;
using test::short_linear;

struct Card {
  explicit Card(bool direct) {
    m.attach_vga(vga);
    vga.allow_direct_access(direct);
    init_video(m, g);
    for (int p = 0; p < 4; ++p)
      for (int i = 0; i < pc::Vga::kPlaneSize; ++i)
        vga.plane(p)[i] = uint8_t(i * 7 + p * 61 + i / 320);
  }
  pc::Machine m;
  pc::Vga vga{m};
  GraphicsTable table;
  Graphics g{table};
};

// Everything the direct path serves, with plane runs wrapping at the end of the window and
// message-style dots on both sides of its end; returns the bytes read on the way.
std::vector<uint8_t> draw(Card& c) {
  pc::Machine& m = c.m;
  Graphics& g = c.g;
  const auto ball =
      short_linear(15, 14, [](int x, int y) { return uint8_t(x == 3 ? 0 : 0x80 + x + y); });
  const auto lamp = planar(41, 60, 3, 5, [](int x, int y) { return uint8_t(0x20 + 5 * x + y); });
  std::vector<uint8_t> read(64);

  save_background(m, g, 101, 100, 15, 14);
  draw_ball_sprite(m, g, 101, 100, ball);
  save_background(m, g, 106, 107, 15, 14);
  draw_ball_sprite(m, g, 106, 107, ball);
  blit_sprite(m, g, lamp);
  draw_panel_char(m, g, 'R', 0x0E, 12);
  clear_panel_cells(m, g, 30, 2);
  const std::vector<uint8_t> run =
      short_linear(40, 1, [](int x, int) { return uint8_t(x * 9 + 1); });
  write_planar_rows(m, 0xFFF9, run.data() + 4, 10, 10, 1);
  read_planar_rows(m, 0xFFFC, read.data(), 6, 2);

  PlaneReader in(m);
  for (int k = 0; k < 16; ++k) read[48 + k] = in.get(k & 3, 0xAFF0, uint16_t(0xF8 + 3 * k));
  in.finish();
  MaskedWriter out(m);
  for (int k = 0; k < 16; ++k)
    out.put(uint8_t(1 << (k & 3)), 0xAFF0, uint16_t(0xF8 + 3 * k), uint8_t(k));
  set_map_mask(m, kAllPlanes);

  restore_backgrounds(m, g);
  return read;
}

struct CardState {
  uint16_t port;
  uint16_t value;  // index in the low byte
  const char* what;
  bool plain_writes, plain_reads;
};

TEST(DirectPath, LeavesMemoryRegistersAndLatchesAsTheBytePath) {
  for (const CardState s : {CardState{0x3CE, 0xFF08, "plain", true, true},
                            CardState{0x3CE, 0x3C08, "bit mask", false, true},
                            CardState{0x3CE, 0x1803, "logical function", false, true},
                            CardState{0x3CE, 0x0203, "rotate", false, true},
                            CardState{0x3CE, 0x0501, "set/reset enabled", false, true},
                            CardState{0x3CE, 0x4105, "write mode 1", false, true},
                            CardState{0x3CE, 0x4805, "read mode 1", true, false},
                            CardState{0x3C4, 0x0E04, "chain-4", false, false},
                            CardState{0x3CE, 0x0906, "window at B000h", false, false}}) {
    SCOPED_TRACE(s.what);
    Card direct(true), bytes(false);
    for (Card* c : {&direct, &bytes}) {
      c->m.outw(0x3CE, 0x0300);  // a set/reset value for the states that enable it
      c->m.outw(s.port, s.value);
    }
    EXPECT_EQ(direct.vga.plain_writes(), s.plain_writes);
    EXPECT_EQ(direct.vga.plain_reads(), s.plain_reads);

    EXPECT_EQ(draw(direct), draw(bytes));
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(std::memcmp(direct.vga.plane(p), bytes.vga.plane(p), pc::Vga::kPlaneSize), 0) << p;
      EXPECT_EQ(direct.vga.latch(p), bytes.vga.latch(p)) << p;
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(direct.vga.sequencer(i), bytes.vga.sequencer(i)) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(direct.vga.graphics(i), bytes.vga.graphics(i)) << i;
    for (uint16_t index_port : {0x3C4, 0x3CE, 0x3D4})
      EXPECT_EQ(direct.m.in(index_port), bytes.m.in(index_port)) << index_port;
    for (uint32_t a = 0xB0000; a < 0xB0200; ++a)
      EXPECT_EQ(direct.m.peek(uint16_t(a >> 4), uint16_t(a & 15)),
                bytes.m.peek(uint16_t(a >> 4), uint16_t(a & 15)));
  }
}

}  // namespace
}  // namespace gfx
