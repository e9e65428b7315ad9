// The game port at 201h. A write starts four one-shots; bit n (0-3) reads 1 until axis n's
// one-shot ends, after a time proportional to the axis position (about 24 us at 0 to 1.1 ms at
// 255). Bits 4-7 are buttons 0-3, 0 while pressed. Without a joystick every bit reads 1, as on
// a PC with nothing plugged in. A program that measures an axis by counting its polls declares
// each poll's cost with Machine::consume, so the count follows virtual time.
#pragma once

#include <array>
#include <cstdint>

#include "platform/device.h"

namespace pc {

class Machine;

class GamePort final : public Device {
 public:
  static constexpr Ticks kBaseTicks = 29;    // about 24 us
  static constexpr Ticks kTicksPerStep = 5;  // per axis unit: 255 -> about 1.1 ms

  explicit GamePort(Machine& machine) : machine_(machine) {}

  std::span<const PortRange> ports() const override { return kPorts; }
  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;
  Ticks next_event(Ticks now) const override;

  void set_axis(int axis, uint8_t value) { axes_[axis & 3] = value; }
  void set_button(int button, bool pressed);
  void set_present(bool present) { present_ = present; }
  bool present() const { return present_; }

 private:
  static constexpr PortRange kPorts[] = {{0x201, 0x201}};
  Machine& machine_;
  bool present_ = false;
  std::array<uint8_t, 4> axes_{128, 128, 128, 128};
  uint8_t buttons_ = 0xF0;  // bits 4-7, 0 = pressed
  std::array<Ticks, 4> one_shot_end_{};
};

}  // namespace pc
