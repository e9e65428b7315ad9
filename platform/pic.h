// The 8259 interrupt controller (master only: IRQ 0-7). IRQ n is delivered as INT base + n
// (base 8 after power-on); an IRQ stays in service until an end of interrupt on port 20h, and
// blocks itself and every IRQ of lower priority (higher number) until then.
#pragma once

#include <cstdint>

#include "platform/device.h"

namespace pc {

class Pic final : public Device {
 public:
  std::span<const PortRange> ports() const override { return kPorts; }
  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

  // An edge on IRQ line `irq`: pending until acknowledged. A second edge before that is lost,
  // as on the chip.
  void raise(int irq) { irr_ |= uint8_t(1u << irq); }
  // An unmasked IRQ is pending with higher priority than everything in service.
  bool has_deliverable() const;
  // Moves the deliverable IRQ from pending to in service and returns its vector number.
  uint8_t acknowledge();

  uint8_t pending() const { return irr_; }
  uint8_t in_service() const { return isr_; }

 private:
  static constexpr PortRange kPorts[] = {{0x20, 0x21}};
  void end_of_interrupt(int irq);

  uint8_t irr_ = 0;
  uint8_t isr_ = 0;
  uint8_t imr_ = 0;
  uint8_t vector_base_ = 8;
  bool read_isr_ = false;
  // Initialisation sequence: ICW2..ICW4 still expected on port 21h.
  int init_step_ = 0;
  bool expect_icw4_ = false;
  bool single_ = false;
};

}  // namespace pc
