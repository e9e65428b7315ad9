/*
 * Tracks each channel by the tick its period began, so a read computes the count from elapsed
 * virtual time instead of counting down. Only channel 0 schedules anything: next_irq_ holds its
 * next expiry, and advance walks it forward, raising IRQ 0 on the PIC. Port 61h writes and channel
 * 2 reprogramming recompute the speaker tone and pass any change to the mixer, stamped with the
 * current time.
 */
#include "platform/pit.h"

#include "platform/machine.h"
#include "platform/mixer.h"
#include "platform/pic.h"

namespace pc {
namespace {

bool periodic(uint8_t mode) { return (mode & 3) == 2 || (mode & 3) == 3; }
// Modes 1 and 5 wait for a gate edge, which channel 0's fixed gate never gives.
bool gated(uint8_t mode) { return mode == 1 || mode == 5; }

}  // namespace

Pit::Pit(Machine& machine) : machine_(machine) {
  // The BIOS leaves channel 0 in mode 3 with count 65,536 (18.2 Hz) from power-on.
  channels_[0].running = true;
  next_irq_ = channels_[0].count;
}

double Pit::speaker_frequency() const {
  const Channel& c = channels_[2];
  // Example: count 1,193 with bits 0 and 1 set gives 1,193,182 / 1,193, about 1,000.15 Hz.
  if ((port61_ & 3) != 3 || !c.running) return 0;
  return double(kPitHz) / c.count;
}

void Pit::update_speaker() {
  const double f = speaker_frequency();
  if (f == tone_) return;
  tone_ = f;
  machine_.mixer().speaker_tone(machine_.now(), f);
}

uint16_t Pit::current_count(int n) const {
  const Channel& c = channels_[n];
  if (!c.running) return uint16_t(c.count);
  // Example: count 100 started at tick 1,000 and read at tick 1,250 gives 250 % 100 = 50 elapsed,
  // so 50 remains.
  const Ticks elapsed = (machine_.now() - c.start) % c.count;
  return uint16_t(c.count - elapsed);
}

uint8_t Pit::in(uint16_t port) {
  if (port == 0x61) return port61_;
  if (port == 0x43) return 0xFF;
  Channel& c = channels_[port - 0x40];
  const uint16_t value = c.latched ? c.latch : current_count(port - 0x40);
  bool high = false;
  if (c.access == 2) {
    high = true;
  } else if (c.access == 3) {
    high = c.read_high_next;
    c.read_high_next = !high;
  }
  // In low-then-high access a latch lasts until its high byte is read; in the other modes one read
  // releases it.
  if (c.access != 3 || high) c.latched = false;
  return high ? uint8_t(value >> 8) : uint8_t(value);
}

void Pit::out(uint16_t port, uint8_t value) {
  if (port == 0x61) {
    port61_ = value;
    update_speaker();
  } else if (port == 0x43) {
    write_control(value);
  } else {
    write_count(port - 0x40, value);
  }
}

void Pit::write_control(uint8_t value) {
  const int n = value >> 6;
  if (n == 3) return;  // read-back (8254 only): not used by the programs
  Channel& c = channels_[n];
  const uint8_t access = (value >> 4) & 3;
  if (access == 0) {  // counter latch
    c.latch = current_count(n);
    c.latched = true;
    c.read_high_next = false;
    return;
  }
  c.access = access;
  c.mode = (value >> 1) & 7;
  if (c.mode > 5) c.mode &= 3;
  c.high_next = access == 2;
  c.read_high_next = false;
  c.staged = 0;
  c.running = false;
  c.reload_pending = false;
  if (n == 0) next_irq_ = kNever;
  if (n == 2) update_speaker();
}

void Pit::write_count(int n, uint8_t value) {
  Channel& c = channels_[n];
  if (c.access == 1) {
    c.staged = value;
  } else if (c.access == 2) {
    c.staged = uint16_t(value << 8);
  } else if (!c.high_next) {
    c.staged = value;
    c.high_next = true;
    return;
  } else {
    c.staged = uint16_t((c.staged & 0xFF) | value << 8);
    c.high_next = false;
  }
  // Only channel 0's interrupt timing depends on when a new count takes over.
  load(n, c.staged ? c.staged : 65536, n != 0 || !c.running || !periodic(c.mode));
}

void Pit::load(int n, uint32_t count, bool restart) {
  Channel& c = channels_[n];
  if (!restart) {  // the running period ends first
    c.reload_pending = true;
    c.next_count = count;
    return;
  }
  c.count = count;
  c.start = machine_.now();
  c.running = !(n == 0 && gated(c.mode));
  if (n == 0) next_irq_ = c.running ? c.start + count : kNever;
  if (n == 2) update_speaker();
}

Ticks Pit::next_event(Ticks) const { return next_irq_; }

void Pit::advance(Ticks t) {
  Channel& c = channels_[0];
  // Each new period starts at the previous expiry rather than at t, so the schedule does not
  // drift; several expiries within one advance set the same pending bit.
  while (next_irq_ <= t) {
    machine_.pic().raise(0);
    c.start = next_irq_;
    if (c.reload_pending) {
      c.count = c.next_count;
      c.reload_pending = false;
    }
    if (periodic(c.mode)) {
      next_irq_ = c.start + c.count;
    } else {
      c.running = false;
      next_irq_ = kNever;
    }
  }
}

}  // namespace pc
