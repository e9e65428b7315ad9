/*
 * Emulates the joystick's timing against the machine's virtual clock: out() stamps when each
 * axis's one-shot ends, in() compares the clock with those stamps, and next_event reports the
 * nearest end still to come.
 */
#include "platform/game_port.h"

#include "platform/machine.h"

namespace pc {

void GamePort::set_button(int button, bool pressed) {
  // Button 2 gives bit 40h; pressing clears it, since 0 means pressed.
  const uint8_t bit = uint8_t(0x10u << (button & 3));
  buttons_ = pressed ? uint8_t(buttons_ & ~bit) : uint8_t(buttons_ | bit);
}

uint8_t GamePort::in(uint16_t) {
  if (!present_) return 0xFF;
  const Ticks now = machine_.now();
  uint8_t bits = buttons_;
  for (int n = 0; n < 4; ++n)
    if (now < one_shot_end_[n]) bits |= uint8_t(1u << n);
  return bits;
}

void GamePort::out(uint16_t, uint8_t) {
  const Ticks now = machine_.now();
  for (int n = 0; n < 4; ++n) one_shot_end_[n] = now + kBaseTicks + axes_[n] * kTicksPerStep;
}

Ticks GamePort::next_event(Ticks now) const {
  Ticks next = kNever;
  if (!present_) return next;
  for (Ticks end : one_shot_end_)
    if (end > now && end < next) next = end;
  return next;
}

}  // namespace pc
