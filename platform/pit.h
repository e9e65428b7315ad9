// The 8253/8254 timer and the speaker port 61h. Channel 0 drives IRQ 0 (modes 0/4 fire once,
// 2/3 periodically; count 0 means 65,536). A control word stops the channel until its new
// count is complete, then the period starts afresh; a count written without a control word
// takes over at the end of channel 0's running period, as on the chip. Channel 2 with port 61h bits
// 0 (gate) and 1 (speaker data) sounds the PC speaker at 1,193,182 Hz / count.
#pragma once

#include <cstdint>

#include "platform/device.h"

namespace pc {

class Machine;

class Pit final : public Device {
 public:
  explicit Pit(Machine& machine);

  std::span<const PortRange> ports() const override { return kPorts; }
  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;
  Ticks next_event(Ticks now) const override;
  void advance(Ticks t) override;

  // Channel 0's period in ticks (1..65,536); 0 while stopped.
  uint32_t period() const { return channels_[0].running ? channels_[0].count : 0; }
  uint8_t mode(int channel) const { return channels_[channel].mode; }
  // The speaker's tone now: 0 when silent.
  double speaker_frequency() const;

 private:
  static constexpr PortRange kPorts[] = {{0x40, 0x43}, {0x61, 0x61}};
  struct Channel {
    uint8_t mode = 3;
    uint8_t access = 3;  // 1 low byte, 2 high byte, 3 low then high
    uint32_t count = 65536;
    uint16_t staged = 0;  // count bytes written so far
    bool high_next = false;
    bool read_high_next = false;
    bool latched = false;
    uint16_t latch = 0;
    bool running = false;
    bool reload_pending = false;  // a count written without a control word
    uint32_t next_count = 0;
    Ticks start = 0;  // when the current period began
  };

  void write_control(uint8_t value);
  void write_count(int n, uint8_t value);
  void load(int n, uint32_t count, bool restart);
  uint16_t current_count(int n) const;
  void update_speaker();

  Machine& machine_;
  Channel channels_[3];
  Ticks next_irq_ = kNever;
  uint8_t port61_ = 0;
  double tone_ = 0;
};

}  // namespace pc
