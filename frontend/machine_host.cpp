/*
 * Passes each window call straight on to the machine's keyboard controller, game port or mixer; it
 * keeps no state of its own.
 */
#include "frontend/machine_host.h"

#include "platform/game_port.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mixer.h"

namespace frontend {

pc::Ticks MachineHost::now() const { return machine_.now(); }

// Switching off unwinds out of the run by throwing ProgramExit with code 0.
void MachineHost::switch_off() { throw pc::ProgramExit{0}; }

void MachineHost::key_byte(uint8_t byte) { machine_.keyboard().enqueue(byte); }

void MachineHost::set_joystick_present(bool present) { machine_.game_port().set_present(present); }

void MachineHost::set_joystick_axis(int axis, uint8_t position) {
  machine_.game_port().set_axis(axis, position);
}

void MachineHost::set_joystick_button(int button, bool pressed) {
  machine_.game_port().set_button(button, pressed);
}

void MachineHost::render_sound(std::vector<int16_t>& stereo) {
  // Sound is rendered up to the machine's current time; skip_sound moves the mixer to the same
  // point without output.
  machine_.mixer().render_until(machine_.now(), stereo);
}

void MachineHost::skip_sound() { machine_.mixer().skip_until(machine_.now()); }

}  // namespace frontend
