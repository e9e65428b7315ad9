// The keyboard controller: port 60h holds one scan-code byte (set 1) at a time and raises IRQ 1
// when it arrives. Bytes from the window or an input script wait in a queue; the next one comes
// a fixed virtual time after the previous one was read from port 60h, so runs are deterministic.
// Port 64h bit 0: a byte is waiting in port 60h.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/device.h"

namespace pc {

class Machine;

class KeyboardController final : public Device {
 public:
  // About one byte's transfer time over the keyboard cable.
  static constexpr Ticks kByteGap = 1193;  // 1 ms

  explicit KeyboardController(Machine& machine) : machine_(machine) {}

  std::span<const PortRange> ports() const override { return kPorts; }
  uint8_t in(uint16_t port) override;
  void out(uint16_t, uint8_t) override {}
  Ticks next_event(Ticks now) const override;
  void advance(Ticks t) override;

  // Queues one byte (make, break or 0xE0 prefix) from the keyboard.
  void enqueue(uint8_t byte);
  bool idle() const { return queue_.empty() && !full_; }

 private:
  static constexpr PortRange kPorts[] = {{0x60, 0x60}, {0x64, 0x64}};
  void deliver(Ticks t);

  Machine& machine_;
  std::deque<uint8_t> queue_;
  uint8_t data_ = 0;
  bool full_ = false;
  Ticks ready_at_ = 0;
};

}  // namespace pc
