// The window's view of a machine: keys to its keyboard controller, the joystick to its game
// port, sound from its mixer.
#pragma once

#include "frontend/window_host.h"

namespace pc {
class Machine;
}

namespace frontend {

class MachineHost final : public WindowHost {
 public:
  explicit MachineHost(pc::Machine& machine) : machine_(machine) {}

  pc::Ticks now() const override;
  void switch_off() override;
  void key_byte(uint8_t byte) override;
  void set_joystick_present(bool present) override;
  void set_joystick_axis(int axis, uint8_t position) override;
  void set_joystick_button(int button, bool pressed) override;
  void render_sound(std::vector<int16_t>& stereo) override;
  void skip_sound() override;

 private:
  pc::Machine& machine_;
};

}  // namespace frontend
