/*
 * Frame waits poll the VGA retrace bit on port 3DAh or the timer handler's frame_ready mark.
 * wait_frame also sets waiting_for_frame, which puts the timer handler into its waiting mode.
 */
#include "engine/frame_wait.h"

#include "engine/messages.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr uint16_t kInputStatus = 0x3DA;
constexpr uint8_t kRetraceBit = 0x08;
constexpr uint16_t kAttributeController = 0x3C0;
constexpr uint8_t kOverscanIndex = 0x31;  // register 0x11 with the display left enabled

// Clearing the mark makes the next wait need a fresh mark or a new retrace.
void wait_for_retrace_or_ready(Engine& e) {
  while (!in_vertical_retrace(e) && !e.g.frame_ready) e.machine.wait();
  e.g.frame_ready = 0;
}

}  // namespace

bool in_vertical_retrace(Engine& e) { return (e.machine.in(kInputStatus)&kRetraceBit) != 0; }

void wait_for_retrace_start(Engine& e) {
  while (!in_vertical_retrace(e)) e.machine.wait();
}

void wait_for_retrace_end(Engine& e) {
  while (in_vertical_retrace(e)) e.machine.wait();
}

void wait_frame(Engine& e) {
  e.g.waiting_for_frame = 1;
  // The caller's work since the last frame: a wait that follows one ending at the start of a
  // retrace does not take the same retrace again.
  e.machine.consume(e.g.cost.frame_wait);
  if (e.table.flow.interrupts.frame_wait == FrameWait::kAnimateFirst) {
    animate_message(e);
    // Waiting for the retrace to end as well keeps the next wait from returning inside the same
    // retrace.
    wait_for_retrace_or_ready(e);
    wait_for_retrace_end(e);
  } else {
    wait_for_retrace_or_ready(e);
    animate_message(e);
  }
  driver_poll(e);
}

void wait_frame_plain(Engine& e) {
  if (!e.table.flow.interrupts.plain_frame_wait) {
    wait_frame(e);
    return;
  }
  e.g.waiting_for_frame = 1;
  while (in_vertical_retrace(e) && !e.g.frame_ready) e.machine.wait();
  e.g.frame_ready = 0;
  wait_for_retrace_or_ready(e);
  driver_poll(e);
}

void wait_frames(Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) wait_frame(e);
}

void wait_frames_x8(Engine& e, int n) { wait_frames(e, 8 * n); }

void set_border_colour(Engine& e, uint8_t colour) {
  if (!e.g.timing_bars) return;
  // Reading the input status register resets the attribute controller's flip-flop, so the first
  // write is taken as the index and the second as the colour.
  e.machine.in(kInputStatus);
  e.machine.out(kAttributeController, kOverscanIndex);
  e.machine.out(kAttributeController, colour);
}

}  // namespace engine
