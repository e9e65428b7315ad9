// A piece of hardware on the virtual PC's bus: it decodes some I/O ports and may change state
// on its own at known times (timer expiry, retrace edge, one-shot end).
#pragma once

#include <cstdint>
#include <span>

#include "platform/ticks.h"

namespace pc {

// Ports first to last, both included.
struct PortRange {
  uint16_t first;
  uint16_t last;
};

class Device {
 public:
  virtual ~Device() = default;
  // The ports the device decodes, read once when it is attached.
  virtual std::span<const PortRange> ports() const = 0;
  virtual uint8_t in(uint16_t port) = 0;
  virtual void out(uint16_t port, uint8_t value) = 0;
  // Earliest time after `now` at which the device changes state by itself; kNever if none.
  virtual Ticks next_event(Ticks now) const {
    (void)now;
    return kNever;
  }
  // The clock has reached `t`: bring the device's state up to it (edges, IRQs, frames).
  virtual void advance(Ticks t) { (void)t; }
};

}  // namespace pc
