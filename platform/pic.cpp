/*
 * Models the chip's registers as bitmasks, bit n for IRQ n: raise sets a pending bit, acknowledge
 * moves the lowest unmasked one into service, and an end of interrupt clears it. Port 20h tells
 * ICW1, OCW2 and OCW3 apart by bits 4 and 3; port 21h sets the mask unless init_step_ still awaits
 * ICW2 to ICW4.
 */
#include "platform/pic.h"

#include <bit>

namespace pc {
namespace {

// Lowest set bit = highest priority; 8 when none.
int highest(uint8_t bits) { return bits ? std::countr_zero(bits) : 8; }

}  // namespace

bool Pic::has_deliverable() const {
  const uint8_t ready = irr_ & uint8_t(~imr_);
  // Example: with IRQ 3 in service, a ready IRQ 1 gives 1 < 3 and is delivered, while a ready IRQ
  // 5 gives 5 < 3 and is held.
  return ready && highest(ready) < highest(isr_);
}

uint8_t Pic::acknowledge() {
  const int irq = highest(irr_ & uint8_t(~imr_));
  irr_ &= uint8_t(~(1u << irq));
  isr_ |= uint8_t(1u << irq);
  return uint8_t(vector_base_ + irq);
}

void Pic::end_of_interrupt(int irq) {
  if (irq < 8) isr_ &= uint8_t(~(1u << irq));
}

uint8_t Pic::in(uint16_t port) {
  if (port == 0x21) return imr_;
  return read_isr_ ? isr_ : irr_;
}

void Pic::out(uint16_t port, uint8_t value) {
  if (port == 0x20) {
    if (value & 0x10) {  // ICW1
      init_step_ = 2;
      expect_icw4_ = value & 0x01;
      single_ = value & 0x02;
      imr_ = 0;
      isr_ = 0;
      irr_ = 0;
      read_isr_ = false;
    } else if (value & 0x08) {  // OCW3
      if (value & 0x02) read_isr_ = value & 0x01;
    } else {  // OCW2
      const int command = value >> 5;
      // With nothing in service highest gives 8, which end_of_interrupt ignores.
      if (command == 1) end_of_interrupt(highest(isr_));  // non-specific EOI
      if (command == 3) end_of_interrupt(value & 7);      // specific EOI
    }
    return;
  }
  switch (init_step_) {
    case 2:
      vector_base_ = value & 0xF8;
      init_step_ = single_ ? (expect_icw4_ ? 4 : 0) : 3;
      break;
    case 3: init_step_ = expect_icw4_ ? 4 : 0; break;
    case 4: init_step_ = 0; break;
    default: imr_ = value;
  }
}

}  // namespace pc
