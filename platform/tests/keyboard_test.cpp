/*
 * Tests the emulated keyboard controller through a Machine. Bytes enqueued on the keyboard come
 * out of port 0x60, one per interrupt 9 and in order. The next byte arrives kByteGap ticks after
 * the previous one is read, and an unread byte holds back the ones after it. The handlers
 * acknowledge by pulsing bit 7 of port 0x61 and sending an end-of-interrupt to port 0x20.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"
#include "platform/pic.h"

namespace pc {
namespace {

TEST(Keyboard, OneBytePerIrqInOrderWithTheGapAfterEachRead) {
  Machine m;
  std::vector<uint8_t> bytes;
  std::vector<Ticks> at;
  m.set_vector(9, m.register_far([&](Regs&) {
    bytes.push_back(m.in(0x60));
    at.push_back(m.now());
    const uint8_t control = m.in(0x61);
    m.out(0x61, control | 0x80);
    m.out(0x61, control);
    m.out(0x20, 0x20);
  }));
  m.out(0x21, 0x01);  // only the keyboard, to keep the times simple
  // Moving time to tick 50 first makes the first byte arrive at 50, the base of the expected
  // times.
  m.consume(50);
  for (uint8_t b : {0xE0, 0x4B, 0xE0, 0xCB, 0x2A}) m.keyboard().enqueue(b);
  while (!m.keyboard().idle()) m.wait();
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xE0, 0x4B, 0xE0, 0xCB, 0x2A}));
  const Ticks gap = KeyboardController::kByteGap;
  // The handler reads each byte at once, so each byte follows the one before by exactly kByteGap;
  // for example, the fifth arrives at 50 + 4 * gap.
  EXPECT_EQ(at, (std::vector<Ticks>{50, 50 + gap, 50 + 2 * gap, 50 + 3 * gap, 50 + 4 * gap}));
}

TEST(Keyboard, UnreadByteHoldsBackTheNext) {
  Machine m;
  m.cli();
  m.keyboard().enqueue(0x1C);
  m.keyboard().enqueue(0x9C);
  // Bit 0 of port 0x64 reports a byte waiting in the output buffer; with interrupts off, nothing
  // reads it.
  EXPECT_EQ(m.in(0x64) & 1, 1);
  m.consume(100000);
  EXPECT_EQ(m.in(0x60), 0x1C);
  EXPECT_EQ(m.in(0x64) & 1, 0);
  EXPECT_EQ(m.in(0x60), 0x1C);  // reading again gives the same byte
  // Only a read followed by a further kByteGap lets the second byte replace the first.
  m.consume(KeyboardController::kByteGap);
  EXPECT_EQ(m.in(0x60), 0x9C);
}

TEST(Keyboard, BiosHandlerConsumesBytes) {
  Machine m;
  m.keyboard().enqueue(0x39);
  m.keyboard().enqueue(0xB9);
  while (!m.keyboard().idle()) m.wait();
  // With no handler of its own installed, the machine's vector 9 handler must have acknowledged
  // every byte, so nothing is left in service at the PIC.
  EXPECT_EQ(m.pic().in_service(), 0);
}

}  // namespace
}  // namespace pc
