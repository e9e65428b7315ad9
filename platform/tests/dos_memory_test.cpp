#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/tests/dos_test_support.h"

namespace pc {
namespace {

using test::dos;

Regs call(Machine& m, uint16_t ax, uint16_t bx, uint16_t es = 0) {
  Regs r;
  r.bx = bx;
  r.es = es;
  return dos(m, ax, r);
}

TEST(DosMemory, ProgramOwnsEverythingUntilItShrinks) {
  Machine m;
  const uint16_t psp = m.dos().load_program("");
  Regs r = call(m, 0x4800, 9375);  // 150,000 bytes
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.ax, 8);
  EXPECT_EQ(r.bx, 0);

  r = call(m, 0x4A00, 0x1000, psp);
  EXPECT_FALSE(r.cf);
  r = call(m, 0x4800, 9375);
  ASSERT_FALSE(r.cf);
  EXPECT_EQ(r.ax, psp + 0x1000 + 1);  // right after the shrunk block and one control block
  const uint16_t buffer = r.ax;

  // Growing the program's block now collides with the buffer.
  r = call(m, 0x4A00, 0x2000, psp);
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.ax, 8);
  EXPECT_EQ(r.bx, 0x1000);

  // Too much for what is left: the largest free block is reported.
  const uint16_t left = uint16_t(Dos::kMemoryTop - (buffer + 9375) - 1);
  r = call(m, 0x4800, 0xFFFF);
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.bx, left);
  EXPECT_FALSE(call(m, 0x4800, left).cf);
}

TEST(DosMemory, ReleaseMergesAndBadBlocksAreRefused) {
  Machine m;
  const uint16_t a = call(m, 0x4800, 0x100).ax;
  const uint16_t b = call(m, 0x4800, 0x100).ax;
  const uint16_t c = call(m, 0x4800, 0x100).ax;
  EXPECT_FALSE(call(m, 0x4900, 0, b).cf);
  EXPECT_FALSE(call(m, 0x4900, 0, a).cf);
  // a and b are one free area now: 0x201 paragraphs fit where a was.
  EXPECT_EQ(call(m, 0x4800, 0x201).ax, a);
  for (uint16_t bad : {uint16_t(b), uint16_t(c + 1), uint16_t(0x9000)}) {
    const Regs r = call(m, 0x4900, 0, bad);
    EXPECT_TRUE(r.cf);
    EXPECT_EQ(r.ax, 9);
  }
  const Regs r = call(m, 0x4A00, 0x10, 0x4321);
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.ax, 9);
}

TEST(DosMemory, GrowIntoTheFollowingFreeBlock) {
  Machine m;
  const uint16_t a = call(m, 0x4800, 0x100).ax;
  const uint16_t b = call(m, 0x4800, 0x100).ax;
  call(m, 0x4800, 0x100);
  call(m, 0x4900, 0, b);
  EXPECT_FALSE(call(m, 0x4A00, 0x201, a).cf);
  const Regs r = call(m, 0x4A00, 0x202, a);
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.bx, 0x201);
}

}  // namespace
}  // namespace pc
