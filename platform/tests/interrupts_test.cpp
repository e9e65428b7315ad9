/*
 * Drives the emulated interrupt controller, timer and far-call table through Machine: handlers are
 * host lambdas registered as far entries and installed as vectors 8 (timer, IRQ 0) and 9
 * (keyboard, IRQ 1). Time moves only through consume and wait, and IRQs arrive during those, or
 * when sti or an unmask lets a pending one through, provided nothing of equal or higher priority
 * is in service. A handler writes 0x20 to port 0x20 to end its interrupt; until then its IRQ stays
 * in service. The last tests cover far calls to unregistered addresses and memory wrapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/pic.h"

namespace pc {
namespace {

// The divisor goes to the timer low byte first, then high; with 1000 the timer fires every 1000
// ticks, as the counts in the tests show.
void set_timer(Machine& m, uint16_t divisor) {
  m.out(0x43, 0x34);
  m.out(0x40, uint8_t(divisor));
  m.out(0x40, uint8_t(divisor >> 8));
}

TEST(Interrupts, HandlerRunsMaskedAndIretRestoresTheFlag) {
  Machine m;
  std::vector<bool> inside;
  m.set_vector(8, m.register_far([&](Regs&) {
    inside.push_back(m.interrupts_enabled());
    m.out(0x20, 0x20);
  }));
  // The default timer fires during this wait; the handler sees interrupts off, and the flag is
  // back on afterwards.
  m.wait();
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_FALSE(inside[0]);
  EXPECT_TRUE(m.interrupts_enabled());
}

TEST(Interrupts, InServiceUntilEndOfInterrupt) {
  Machine m;
  set_timer(m, 1000);
  int calls = 0;
  bool acknowledge = false;
  m.set_vector(8, m.register_far([&](Regs&) {
    ++calls;
    if (acknowledge) m.out(0x20, 0x20);
  }));
  m.consume(10500);
  EXPECT_EQ(calls, 1);  // no EOI: IRQ 0 stays in service and later ticks only pend
  EXPECT_EQ(m.pic().in_service(), 0x01);
  EXPECT_EQ(m.pic().pending(), 0x01);
  acknowledge = true;
  m.out(0x20, 0x20);  // the pending tick comes through at once
  EXPECT_EQ(calls, 2);
  m.consume(3000);
  // 3000 more ticks from 10500 cross 11000, 12000 and 13000: three more calls, five in all.
  EXPECT_EQ(calls, 5);
}

TEST(Interrupts, CliAndMaskHoldIrqsUntilAllowed) {
  Machine m;
  set_timer(m, 1000);
  std::vector<Ticks> at;
  m.set_vector(8, m.register_far([&](Regs&) {
    at.push_back(m.now());
    m.out(0x20, 0x20);
  }));
  m.cli();
  m.consume(5500);  // several expiries collapse into one pending edge
  EXPECT_TRUE(at.empty());
  m.sti();
  // sti delivers the single pending edge at once, at tick 5500.
  EXPECT_EQ(at, (std::vector<Ticks>{5500}));
  m.out(0x21, 0x01);  // mask IRQ 0
  m.consume(2000);
  EXPECT_EQ(at.size(), 1u);
  m.out(0x21, 0x00);
  // Unmasking delivers the edge that pended during the mask, at 7500.
  EXPECT_EQ(at, (std::vector<Ticks>{5500, 7500}));
  m.consume(600);
  // The next expiry is at 8000, on the timer's own 1000-tick grid, not 1000 after the late
  // delivery.
  EXPECT_EQ(at.back(), 8000u);
}

TEST(Interrupts, LowerPriorityWaitsForTheTimerHandlersEoi) {
  Machine m;
  std::string order;
  int ticks = 0;
  m.set_vector(8, m.register_far([&](Regs&) {
    order += "T";
    if (ticks++ == 0) {
      m.keyboard().enqueue(0x1E);  // IRQ 1 pends while IRQ 0 is in service
      m.wait();                    // a poll inside the handler delivers nothing; IRQ 0 pends
    }
    order += "t";
    m.out(0x20, 0x20);
  }));
  m.set_vector(9, m.register_far([&](Regs&) {
    order += "K";
    m.in(0x60);
    m.out(0x20, 0x20);
  }));
  m.wait();
  EXPECT_EQ(order, "TtTtK");  // after the EOI the timer goes first: it has the higher priority
}

TEST(Interrupts, ChainingToTheBiosTimerKeepsTheTickCount) {
  Machine m;
  const FarPtr old_int8 = m.vector(8);
  int own = 0;
  m.set_vector(8, m.register_far([&](Regs& r) {
    ++own;
    m.far_call(old_int8, r);  // the BIOS handler counts and acknowledges
  }));
  set_timer(m, 1000);
  m.consume(10000);
  EXPECT_EQ(own, 10);
  // Ten ticks of divisor 1000 fit in 10000; the BIOS tick count in its data area matches the
  // handler's own count.
  EXPECT_EQ(m.peekd(kBiosDataSegment, kBdaTicks), 10u);
}

TEST(Interrupts, BiosTickCountWrapsAtMidnight) {
  Machine m;
  // One tick short of a full day; the next tick of the default timer, which comes within 65536
  // ticks, wraps the count to 0 and sets the midnight flag.
  m.poked(kBiosDataSegment, kBdaTicks, kTicksPerDay - 1);
  m.consume(65536);
  EXPECT_EQ(m.peekd(kBiosDataSegment, kBdaTicks), 0u);
  EXPECT_EQ(m.peek(kBiosDataSegment, kBdaMidnight), 1);
}

TEST(Interrupts, ConsumeDeliversEachTickAtItsTime) {
  Machine m;
  set_timer(m, 6300);
  std::vector<Ticks> at;
  m.set_vector(8, m.register_far([&](Regs&) {
    at.push_back(m.now());
    m.consume(100);  // the handler's own work
    m.out(0x20, 0x20);
  }));
  m.consume(20000);
  // The handler's own consume moves the clock, yet ticks still land on multiples of 6300, and the
  // outer consume ends exactly at 20000.
  EXPECT_EQ(at, (std::vector<Ticks>{6300, 12600, 18900}));
  EXPECT_EQ(m.now(), 20000u);
}

TEST(Interrupts, AHandlerWorkingPastTheEndOfAConsumeDoesNotTurnTheClockBack) {
  Machine m;
  set_timer(m, 6300);
  m.set_vector(8, m.register_far([&](Regs&) {
    m.consume(2000);  // runs on past the caller's 7000
    m.out(0x20, 0x20);
  }));
  m.consume(7000);
  // The tick at 6300 works 2000 more, so the clock ends at 8300 rather than going back to the 7000
  // asked for.
  EXPECT_EQ(m.now(), 8300u);
}

TEST(FarCalls, RegisteredEntriesRunAndUnknownOnesAreRefused) {
  Machine m;
  const FarPtr entry = m.register_far([](Regs& r) { r.ax = uint16_t(r.bx * 2); });
  Regs r;
  r.bx = 21;
  m.far_call(entry, r);
  EXPECT_EQ(r.ax, 42);
  EXPECT_TRUE(m.has_far(entry));

  m.register_far(FarPtr{0x1234, 0x0010}, [](Regs& regs) { regs.cx = 7; });
  r.cx = 0;
  m.far_call(FarPtr{0x1235, 0x0000}, r);  // same linear address
  EXPECT_EQ(r.cx, 7);

  testing::internal::CaptureStderr();
  r.ax = 0x1234;
  // An unregistered entry sets AL to 0xFF, keeps AH, and writes its address to stderr once,
  // however often it is called.
  m.far_call(FarPtr{0x9000, 0x0000}, r);
  EXPECT_EQ(r.ax, 0x12FF);
  m.far_call(FarPtr{0x9000, 0x0000}, r);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("9000:0000"), std::string::npos);
  EXPECT_EQ(err.find("9000:0000"), err.rfind("9000:0000")) << "reported once";
}

TEST(Memory, FarPointersAndWindows) {
  Machine m;
  m.poked(0x1000, 0xFFFE, 0x11223344);  // a word access wraps inside its segment
  EXPECT_EQ(m.peekw(0x1000, 0xFFFE), 0x3344);
  EXPECT_EQ(m.peekw(0x1000, 0x0000), 0x1122);
  m.poke(0xFFFF, 0x0010, 0x5A);  // above 1 MiB wraps to 0
  EXPECT_EQ(m.peek(0x0000, 0x0000), 0x5A);
  // ram gives a direct pointer only for a window wholly inside memory; a window reaching past
  // 0xA0000 or past the top of 1 MiB gives null.
  EXPECT_NE(m.ram(0x10000, 0x1000), nullptr);
  EXPECT_EQ(m.ram(0x9FFFF, 2), nullptr);
  EXPECT_EQ(m.ram(0xFFFFF, 2), nullptr);
}

}  // namespace
}  // namespace pc
