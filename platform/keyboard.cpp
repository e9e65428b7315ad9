/*
 * Moves queued scan-code bytes one at a time into the port 60h latch. enqueue and advance both
 * call deliver, which fills the latch and raises IRQ 1 only when the latch is empty and kByteGap
 * has passed since the last read.
 */
#include "platform/keyboard.h"

#include "platform/machine.h"
#include "platform/pic.h"

namespace pc {

uint8_t KeyboardController::in(uint16_t port) {
  if (port == 0x64) return full_ ? 0x01 : 0x00;
  // Only the read that empties the latch starts the gap; reading 60h again returns the same byte.
  if (full_) {
    full_ = false;
    ready_at_ = machine_.now() + kByteGap;
  }
  return data_;
}

void KeyboardController::enqueue(uint8_t byte) {
  queue_.push_back(byte);
  deliver(machine_.now());
}

void KeyboardController::deliver(Ticks t) {
  if (full_ || queue_.empty() || t < ready_at_) return;
  data_ = queue_.front();
  queue_.pop_front();
  full_ = true;
  machine_.pic().raise(1);
}

Ticks KeyboardController::next_event(Ticks) const {
  // There is no event while the latch still holds a byte or nothing is queued.
  return full_ || queue_.empty() ? kNever : ready_at_;
}

void KeyboardController::advance(Ticks t) { deliver(t); }

}  // namespace pc
