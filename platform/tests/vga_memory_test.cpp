/*
 * Tests of the virtual VGA's memory and registers, driven through the machine's ports and the
 * A000h window the way programs drive them. Each result is checked against the card's planes,
 * latches, DAC, register file and composed frame. Each fixture test first sets a mode with the
 * video_modes helpers, so its expectations rest on the registers those helpers leave. The last
 * test prepares two cards alike, drives one with bulk linear copies and fills and the other byte
 * by byte, and requires the same planes, latches and reads.
 */
#include <algorithm>

#include "platform/tests/vga_fixture.h"
#include "platform/tests/video_modes.h"

namespace pc {
namespace {

using test::VgaTest;

struct Pixel {
  int x, y;
};
// The first four cover planes 0, 1 and 3 and the step to the next byte at x = 4; the last is the
// final pixel, at 199 * 80 + 79 = 15999 unchained and 199 * 320 + 319 = 63999 chained.
constexpr Pixel kPixels[] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {5, 17}, {318, 199}, {319, 199}};

TEST_F(VgaTest, UnchainedPixelIsPlaneXMod4AtRowTimes80PlusXDiv4) {
  test::set_setup_mode(m);
  for (const Pixel& p : kPixels) {
    // Cleared for each pixel so the zero checks on the other planes cannot see an earlier colour;
    // every colour here is nonzero, the largest sum 519 wrapping to 7.
    for (int plane = 0; plane < 4; ++plane) std::fill_n(vga.plane(plane), Vga::kPlaneSize, 0);
    const uint8_t colour = uint8_t(p.x + p.y + 1);
    // Index 02h (map mask) goes in the low byte and the plane bit in the high byte: x = 5 gives
    // 0x0202, plane 1 only.
    m.outw(0x3C4, uint16_t((1 << (p.x % 4)) << 8 | 0x02));
    m.poke(0xA000, uint16_t(p.y * 80 + p.x / 4), colour);
    const int offset = p.y * 80 + p.x / 4;
    for (int plane = 0; plane < 4; ++plane)
      EXPECT_EQ(vga.plane(plane)[offset], plane == p.x % 4 ? colour : 0) << p.x << "," << p.y;
    m.outw(0x3CE, uint16_t((p.x % 4) << 8 | 0x04));  // read map select
    EXPECT_EQ(m.peek(0xA000, uint16_t(offset)), colour);
    // The next plane must read 0, so the read comes from the read map's plane alone.
    m.outw(0x3CE, uint16_t(((p.x + 1) % 4) << 8 | 0x04));
    EXPECT_EQ(m.peek(0xA000, uint16_t(offset)), 0);
    Frame f;
    vga.compose(f);
    EXPECT_EQ(at(f, p.x, p.y), colour);
  }
}

TEST_F(VgaTest, ChainFourPixelIsPlaneXMod4AtTheAddressWithLowBitsCleared) {
  test::set_bios_mode(m, 0x13);
  for (const Pixel& p : kPixels) {
    const uint8_t colour = uint8_t(p.x * 3 + p.y + 1);
    // In chain-4, (5, 17) is byte 17 * 320 + 5 = 5445, stored in plane 1 at 5444.
    const int address = p.y * 320 + p.x;
    m.poke(0xA000, uint16_t(address), colour);
    EXPECT_EQ(vga.plane(p.x % 4)[address & ~3], colour);
    EXPECT_EQ(m.peek(0xA000, uint16_t(address)), colour);
    Frame f;
    vga.compose(f);
    ASSERT_EQ(f.width, 320);
    ASSERT_EQ(f.height, 200);
    EXPECT_EQ(at(f, p.x, p.y), colour);
  }
}

TEST_F(VgaTest, MapMaskUsesOnlyItsLowNibble) {
  test::set_setup_mode(m);
  struct Case {
    uint8_t mask;
    uint8_t planes;
  };
  for (const Case c :
       {Case{0x11, 0x1}, Case{0x88, 0x8}, Case{0x0F, 0xF}, Case{0xF0, 0x0}, Case{0x36, 0x6}}) {
    for (int p = 0; p < 4; ++p) vga.plane(p)[100] = 0;
    m.outw(0x3C4, uint16_t(c.mask << 8 | 0x02));
    m.poke(0xA000, 100, 0x5A);
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(vga.plane(p)[100], (c.planes >> p & 1) ? 0x5A : 0)
          << "mask " << int(c.mask) << " plane " << p;
  }
}

TEST_F(VgaTest, WriteModeZeroWithBitMaskAndSetReset) {
  test::set_setup_mode(m);
  for (int p = 0; p < 4; ++p) vga.plane(p)[7] = 0xA0;
  m.outw(0x3C4, 0x0F02);
  m.peek(0xA000, 7);      // load the latches
  m.outw(0x3CE, 0x0F08);  // bit mask: low four bits from the CPU
  m.outw(0x3CE, 0x0201);  // set/reset enabled for plane 1 ...
  m.outw(0x3CE, 0x0000);  // ... with value 0
  m.poke(0xA000, 7, 0x5F);
  // Plane 0 takes the CPU byte under the bit mask, (0x5F & 0x0F) | (0xA0 & 0xF0) = 0xAF; plane 1
  // takes set/reset 0 in the low bits and keeps 0xA0.
  EXPECT_EQ(vga.plane(0)[7], 0xAF);
  EXPECT_EQ(vga.plane(1)[7], 0xA0);
  // A full bit mask and no set/reset enable make the write a plain store again, so plane 2 gets
  // 0x11 with no latch bits.
  m.outw(0x3CE, 0xFF08);
  m.outw(0x3CE, 0x0001);
  m.poke(0xA000, 7, 0x11);  // back on the plain path
  EXPECT_EQ(vga.plane(2)[7], 0x11);
}

TEST_F(VgaTest, DacTakesSixBitValuesWithAutoIncrement) {
  m.out(0x3C8, 5);
  // These fill entries 5 and 6; each value keeps only its low six bits, so 0xFF reads back as 63
  // and 0x40 as 0.
  for (uint8_t v : {0xFF, 0x40, 0x3F, 1, 2, 3}) m.out(0x3C9, v);
  m.out(0x3C7, 5);
  std::vector<uint8_t> back;
  for (int i = 0; i < 6; ++i) back.push_back(m.in(0x3C9));
  EXPECT_EQ(back, (std::vector<uint8_t>{63, 0, 63, 1, 2, 3}));
  EXPECT_EQ(vga.dac()[6 * 3 + 2], 3);
  EXPECT_EQ(m.in(0x3C8), 7);
}

TEST_F(VgaTest, CrtcProtectBitLeavesOnlyLineCompareBitEight) {
  test::set_table_mode(m);  // leaves register 11h protecting 0-7
  const uint8_t total = vga.crtc(0x06);
  test::write_crtc(m, 0x06, 0x55);
  EXPECT_EQ(vga.crtc(0x06), total);
  // set_table_mode already wrote 441 with protection on, so bit 8 (07h bit 4) got in through the
  // protected path; 0x1FF also sets bit 9 in 09h, which 441 clears again.
  test::set_line_compare(m, 0x1FF);
  EXPECT_EQ(vga.line_compare(), 0x1FF);
  test::set_line_compare(m, 441);
  EXPECT_EQ(vga.line_compare(), 441);
}

TEST_F(VgaTest, StatusReadResetsTheAttributeFlipFlop) {
  test::set_bios_mode(m, 0x13);
  m.out(0x3C0, 0x11);  // leaves the flip-flop waiting for data
  m.in(0x3DA);
  m.out(0x3C0, 0x31);  // overscan, display kept on
  m.out(0x3C0, 0x2A);
  EXPECT_EQ(vga.attribute(0x11), 0x2A);
  Frame f;
  vga.compose(f);
  EXPECT_EQ(f.overscan, 0x2A);
  EXPECT_EQ(at(f, 10, 10), 0);
  m.in(0x3DA);
  m.out(0x3C0, 0x11);  // without the palette-address bit the screen shows only the border
  vga.compose(f);
  EXPECT_EQ(at(f, 10, 10), 0x2A);
}

TEST_F(VgaTest, TextModeShowsNoPicture) {
  test::set_bios_mode(m, 0x13);
  test::set_bios_mode(m, 0x03);
  Frame f;
  vga.compose(f);
  EXPECT_TRUE(f.text_mode);
  EXPECT_EQ(f.width * f.height, 0);
  Regs r;
  r.ax = 0x0F00;
  m.intr(0x10, r);
  EXPECT_EQ(r.al(), 0x03);
}

// The bulk copies and fills by linear address end as byte-by-byte pokes and peeks do, across
// the window's edges and the end of memory, through a plain card and one whose bit mask keeps
// half of each byte.
TEST(LinearAccess, BulkCopiesAndFillsAreThePokesAndPeeksByteByByte) {
  // Plane bytes i + 3p make every plane differ; writes go to planes 0 and 2 and reads come from
  // plane 1, and bit mask F0h keeps the latch's low nibble and leaves the plain path.
  struct Card {
    explicit Card(uint16_t bit_mask) {
      m.attach_vga(vga);
      test::set_setup_mode(m);
      for (int p = 0; p < 4; ++p)
        for (int i = 0; i < Vga::kPlaneSize; ++i) vga.plane(p)[i] = uint8_t(i + 3 * p);
      m.outw(0x3C4, 0x0502);  // planes 0 and 2
      m.outw(0x3CE, 0x0104);  // read plane 1
      m.outw(0x3CE, bit_mask);
    }
    Machine m;
    Vga vga{m};
  };
  constexpr uint32_t kSize = 48;
  uint8_t data[kSize];
  for (uint32_t i = 0; i < kSize; ++i) data[i] = uint8_t(0xC0 + i);
  for (uint16_t bit_mask : {0xFF08, 0xF008}) {
    // With 48 bytes these runs enter the window at A0000h, leave it at B0000h, and wrap past
    // FFFFFh to address 0.
    for (uint32_t start : {0x9FFE8u, 0xAFFE8u, 0xFFFE8u}) {
      SCOPED_TRACE(testing::Message() << std::hex << start << " " << bit_mask);
      Card bulk(bit_mask), bytes(bit_mask);
      const auto poke = [&](uint32_t i, uint8_t v) {
        const uint32_t a = (start + i) & 0xFFFFF;
        bytes.m.poke(uint16_t(a >> 4), uint16_t(a & 15), v);
      };
      const auto peek = [&](uint32_t i) {
        const uint32_t a = (start + i) & 0xFFFFF;
        return bytes.m.peek(uint16_t(a >> 4), uint16_t(a & 15));
      };
      // Both cards load their latches from the same byte, so the half bit mask merges the same
      // bits.
      bytes.m.peek(0xA000, 0x40);  // latches for the bit mask
      bulk.m.peek(0xA000, 0x40);
      bulk.m.write_linear(start, data, kSize);
      for (uint32_t i = 0; i < kSize; ++i) poke(i, data[i]);
      // Bytes 8-23 of the run: from 9FFE8h they end just below the window, and from AFFE8h they
      // are the window's last 16.
      bulk.m.fill_linear(start + 8, 0x5A, 16);
      for (uint32_t i = 8; i < 24; ++i) poke(i, 0x5A);
      uint8_t read[kSize];
      bulk.m.read_linear(start, read, kSize);
      for (uint32_t i = 0; i < kSize; ++i) EXPECT_EQ(read[i], peek(i)) << i;
      for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(
            std::equal(bulk.vga.plane(p), bulk.vga.plane(p) + Vga::kPlaneSize, bytes.vga.plane(p)))
            << p;
        EXPECT_EQ(bulk.vga.latch(p), bytes.vga.latch(p)) << p;
      }
      for (uint32_t a : {0x9FFF0u, 0x9FFFFu, 0xB0000u, 0xB0017u, 0x00000u, 0x00017u, 0xFFFF0u})
        EXPECT_EQ(bulk.m.peek(uint16_t(a >> 4), uint16_t(a & 15)),
                  bytes.m.peek(uint16_t(a >> 4), uint16_t(a & 15)))
            << a;
    }
  }
}

}  // namespace
}  // namespace pc
