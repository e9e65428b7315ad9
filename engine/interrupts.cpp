/*
 * Installs and removes the timer and keyboard handlers through DOS INT 21h functions 35h and 25h.
 * On each tick the timer handler takes one of three cases: while a routine waits for a frame, it
 * times the retrace with two PIT rates; while substeps remain, it runs one physics substep per
 * tick; otherwise it marks the frame ready. Ready ticks are counted, and every third one goes to
 * the previous INT 8 handler. The keyboard handler acknowledges each byte and updates the held-key
 * flags in GameState.
 */
#include "engine/interrupts.h"

#include "engine/frame_wait.h"
#include "engine/physics/substep.h"
#include "engine/scan_codes.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr uint16_t kPicCommand = 0x20;
constexpr uint8_t kEndOfInterrupt = 0x20;
constexpr uint16_t kPitControl = 0x43;
constexpr uint16_t kPitChannel0 = 0x40;
constexpr uint8_t kChannel0RateGenerator = 0x34;  // channel 0, low then high byte, mode 2
constexpr uint8_t kChannel0SquareWave = 0x36;     // mode 3
constexpr uint16_t kKeyboardData = 0x60;
constexpr uint16_t kKeyboardControl = 0x61;
constexpr uint8_t kTimerVector = 8;
constexpr uint8_t kKeyboardVector = 9;
constexpr int kTicksPerChain = 3;

void end_of_interrupt(Engine& e) { e.machine.out(kPicCommand, kEndOfInterrupt); }

// HandlerBars orders kFull before kEntryExit before kNone. A bar marked kEntryExit therefore shows
// under kFull and kEntryExit, while one marked kFull shows only under kFull.
void handler_bar(Engine& e, HandlerBars at_least, uint8_t colour) {
  const HandlerBars bars = e.table.flow.interrupts.handler_bars;
  if (bars != HandlerBars::kNone && bars <= at_least) set_border_colour(e, colour);
}

pc::FarPtr get_vector(Engine& e, uint8_t n) {
  pc::Regs r;
  r.ax = uint16_t(0x3500 | n);
  e.machine.intr(0x21, r);
  return {r.es, r.bx};
}

void set_vector(Engine& e, uint8_t n, pc::FarPtr handler) {
  pc::Regs r;
  r.ax = uint16_t(0x2500 | n);
  r.ds = handler.seg;
  r.dx = handler.off;
  e.machine.intr(0x21, r);
}

// Held flags of one make (set) or break (cleared) code; false for codes that hold nothing.
bool apply_held_key(GameState& g, uint8_t make, bool down) {
  // Right Shift, period and X share the right flipper's flag, and Z and comma share the left
  // nudge. The latest make or break of any of them decides the flag.
  switch (make) {
    case scan::kLeftShift: g.key_left_flipper = down; return true;
    case scan::kRightShift:
    case scan::kPeriod:
    case scan::kX: g.key_right_flipper = down; return true;
    case scan::kSpace: g.key_plunger = down; return true;
    case scan::kCtrl: g.key_ctrl = down; return true;
    case scan::kAlt: g.key_alt = down; return true;
    case scan::kZ:
    case scan::kComma: g.key_nudge_left = down; return true;
    case scan::kSlash: g.key_nudge_right = down; return true;
    default: return false;
  }
}

// The arrows: a make sets its own arrow and clears the opposite one, a break clears both.
void apply_arrow(GameState& g, uint8_t make, bool down) {
  const bool horizontal = make == scan::kLeft || make == scan::kRight;
  bool& mine = make == scan::kLeft    ? g.key_arrow_left
               : make == scan::kRight ? g.key_arrow_right
               : make == scan::kUp    ? g.key_arrow_up
                                      : g.key_arrow_down;
  bool& other = make == scan::kLeft    ? g.key_arrow_right
                : make == scan::kRight ? g.key_arrow_left
                : make == scan::kUp    ? g.key_arrow_down
                                       : g.key_arrow_up;
  mine = down;
  other = false;
  // Only the left and right arrows also hold the flippers; up and down set only their own flags.
  if (!horizontal) return;
  bool& flipper = make == scan::kLeft ? g.key_left_flipper : g.key_right_flipper;
  flipper = down;
}

void substep_mode(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  if (flow.interrupts.speaker_order == SpeakerOrder::kBeforeSubstep) speaker_step(e);
  // When the frame's last substep is due, the handler waits for the retrace to begin and then
  // marks the frame ready, so the frame's end lines up with it.
  if (--g.substeps_left == 0) {
    wait_for_retrace_start(e);
    g.frame_ready = 1;
  }
  // The substep rate is loaded again on every substep tick, since waiting mode leaves other rates
  // in the PIT.
  set_timer_divisor(e, flow.interrupts.substep_divisor);
  run_physics_substep(e);
  if (flow.interrupts.speaker_order == SpeakerOrder::kAfterSubstep) speaker_step(e);
}

void waiting_mode(Engine& e) {
  const FlowTable& flow = e.table.flow;
  handler_bar(e, HandlerBars::kFull, 0x10);
  // A slow rate until the retrace starts, then the fast rate for the ticks after it.
  set_timer_divisor(e, flow.interrupts.waiting_slow_divisor);
  wait_for_retrace_start(e);
  handler_bar(e, HandlerBars::kFull, 0x20);
  set_timer_divisor(e, flow.interrupts.waiting_fast_divisor);
}

}  // namespace

void set_timer_divisor(Engine& e, uint16_t divisor) {
  e.machine.out(kPitControl, kChannel0RateGenerator);
  e.machine.out(kPitChannel0, uint8_t(divisor));
  e.machine.out(kPitChannel0, uint8_t(divisor >> 8));
}

void run_physics_substep(Engine& e) {
  physics_substep(e.g, e.table.physics);
  e.machine.consume(e.g.cost.substep);
}

void timer_isr(Engine& e) {
  GameState& g = e.g;
  // With the guard on, a tick that arrives while the handler is still running returns at once.
  if (e.table.flow.interrupts.isr_guard) {
    if (g.isr_busy) return;
    g.isr_busy = 1;
  }
  handler_bar(e, HandlerBars::kEntryExit, 1);
  if (g.waiting_for_frame) {
    waiting_mode(e);
    g.frame_ready = 1;
    speaker_step(e);
  } else if (g.substeps_left > 0) {
    substep_mode(e);
  } else {
    g.frame_ready = 1;
    speaker_step(e);
  }

  // idle_tick_count counts only ready ticks. On the third it resets, and that tick is passed on
  // instead of being acknowledged here.
  if (g.frame_ready && ++g.idle_tick_count == kTicksPerChain) {
    g.idle_tick_count = 0;
    handler_bar(e, HandlerBars::kFull, 0);
    g.isr_busy = 0;
    pc::Regs r;
    e.machine.far_call(g.old_int8, r);  // the previous handler acknowledges the tick itself
    return;
  }
  end_of_interrupt(e);
  handler_bar(e, HandlerBars::kEntryExit, 0);
  g.isr_busy = 0;
}

void apply_scan_code(GameState& g, uint8_t code) {
  const uint8_t make = code & uint8_t(~scan::kBreak);
  // Bytes below kBreak are make codes; a break code is its make code with the kBreak bit set,
  // which the mask above removes.
  const bool down = code < scan::kBreak;
  // The E0 and E1 prefix bytes change no flag but still become the last scan code.
  if (code != 0xE0 && code != 0xE1 && !apply_held_key(g, make, down) &&
      (make == scan::kLeft || make == scan::kRight || make == scan::kUp || make == scan::kDown)) {
    apply_arrow(g, make, down);
  }
  g.last_scan_code = code;
}

void keyboard_isr(Engine& e) {
  const uint8_t code = e.machine.in(kKeyboardData);
  const uint8_t control = e.machine.in(kKeyboardControl);
  // Pulsing bit 7 of port 61h acknowledges the byte to the keyboard before the EOI goes to the
  // PIC.
  e.machine.out(kKeyboardControl, control | 0x80);
  e.machine.out(kKeyboardControl, control);
  end_of_interrupt(e);
  apply_scan_code(e.g, code);
}

void install_interrupt_handlers(Engine& e) {
  GameState& g = e.g;
  if (!g.no_timer) {
    g.old_int8 = get_vector(e, kTimerVector);
    // The registered handlers capture the Engine by reference, so it must stay alive until
    // remove_interrupt_handlers.
    set_vector(e, kTimerVector, e.machine.register_far([&e](pc::Regs&) { timer_isr(e); }));
  }
  g.old_int9 = get_vector(e, kKeyboardVector);
  set_vector(e, kKeyboardVector, e.machine.register_far([&e](pc::Regs&) { keyboard_isr(e); }));
}

void remove_interrupt_handlers(Engine& e) {
  set_vector(e, kKeyboardVector, e.g.old_int9);
  if (e.g.no_timer) return;
  // Mode 3 with divisor 0, which counts as 65536, restores the standard timer rate before the old
  // vector returns.
  e.machine.out(kPitControl, kChannel0SquareWave);
  e.machine.out(kPitChannel0, 0);
  e.machine.out(kPitChannel0, 0);
  set_vector(e, kTimerVector, e.g.old_int8);
}

}  // namespace engine
