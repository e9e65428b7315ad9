// The virtual PC that every program of this system runs on: conventional memory, I/O ports,
// the interrupt vector table, far calls to native entry points, DOS and BIOS services, and one
// deterministic clock in PIT input ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/frame.h"
#include "platform/regs.h"
#include "platform/ticks.h"

namespace pc {

class Pic;
class Pit;
class KeyboardController;
class GamePort;
class Vga;
class Dos;
class Mixer;

// Thrown by DOS function 4Ch (and by the runtime's frame limit, window close); unwinds the
// program back to the runtime, which returns `code` as the process exit code.
struct ProgramExit {
  int code;
};

class Machine {
 public:
  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // --- I/O ports -------------------------------------------------------------------------
  uint8_t in(uint16_t port);
  void out(uint16_t port, uint8_t value);
  // Low byte to `port`, high byte to `port + 1` (the index/data pair idiom: out dx, ax).
  void outw(uint16_t port, uint16_t value);
  // Devices register themselves for the ports they decode; the machine does not own them.
  void attach(Device& device);

  // --- Conventional memory (1 MiB) -----------------------------------------------------------
  // Accesses inside the A000h window go to the VGA through its map mask / read map select.
  uint8_t peek(uint16_t seg, uint16_t off) const;
  static constexpr uint32_t kVideoWindow = 0xA0000;
  static constexpr uint32_t kVideoWindowSize = 0x10000;
  // Where seg:off falls in the video window (0-FFFFh), or -1 for plain memory.
  static uint32_t linear_of(uint16_t seg, uint16_t off) {
    return ((uint32_t(seg) << 4) + off) & 0xFFFFF;
  }
  static int video_offset(uint16_t seg, uint16_t off) {
    const uint32_t a = linear_of(seg, off);
    return a - kVideoWindow < kVideoWindowSize ? int(a - kVideoWindow) : -1;
  }
  void poke(uint16_t seg, uint16_t off, uint8_t value);
  uint16_t peekw(uint16_t seg, uint16_t off) const;
  void pokew(uint16_t seg, uint16_t off, uint16_t value);
  uint32_t peekd(uint16_t seg, uint16_t off) const;
  void poked(uint16_t seg, uint16_t off, uint32_t value);
  // Plain RAM outside the video window, for bulk work (PSP, DOS blocks, the launcher's area).
  // Returns nullptr when [linear, linear + size) leaves conventional memory or touches the
  // video window.
  uint8_t* ram(uint32_t linear, uint32_t size);
  static constexpr uint32_t kMemorySize = 1u << 20;
  // Byte copies by linear address (wrapping at 1 MiB); the video window goes through the VGA,
  // byte by byte.
  void write_linear(uint32_t linear, const uint8_t* data, uint32_t size);
  void read_linear(uint32_t linear, uint8_t* data, uint32_t size) const;
  // size bytes of value from linear on, as that many pokes would write them.
  void fill_linear(uint32_t linear, uint8_t value, uint32_t size);

  // --- Far calls and interrupt vectors -------------------------------------------------------
  // A native entry point placed at a far address; calling that address runs it.
  using NativeFn = std::function<void(Regs&)>;
  void register_far(FarPtr at, NativeFn fn);
  // Picks a fresh address in a code area reserved for native entry points.
  FarPtr register_far(NativeFn fn);
  // Runs the entry at `at`. Nothing registered there: AL := 0xFF, reported once on stderr.
  void far_call(FarPtr at, Regs& regs);
  bool has_far(FarPtr at) const;
  // The vector table lives in memory at 0000:0000 (offset word, segment word).
  FarPtr vector(uint8_t n) const;
  void set_vector(uint8_t n, FarPtr handler);
  // Software interrupt (INT n): runs whatever the vector points at, with the flags pushed:
  // interrupts are masked inside and the caller's flag is back on return (as IRET does).
  // Hardware interrupts are delivered the same way, with a zeroed register file, only inside
  // wait(), consume(), sti() and writes to the interrupt controller.
  void intr(uint8_t n, Regs& regs);

  // --- CPU flags -------------------------------------------------------------------------
  void cli();
  void sti();
  bool interrupts_enabled() const;

  // --- Time --------------------------------------------------------------------------------
  Ticks now() const { return now_; }
  // The one wait primitive every busy-wait polls through: delivers an interrupt that is
  // pending and allowed; otherwise advances the clock to the next hardware event and delivers
  // what became pending there. The caller re-tests its condition afterwards.
  // Throws std::logic_error when no device will ever change state (a program waiting for
  // nothing would hang for ever).
  void wait();
  // Declares CPU time spent by native code: advances the clock by `duration`, delivering the
  // interrupts that fall due on the way unless they are masked.
  void consume(Ticks duration);

  // --- Devices -------------------------------------------------------------------------------
  Pic& pic();
  Pit& pit();
  KeyboardController& keyboard();
  GamePort& game_port();
  Dos& dos();
  Mixer& mixer();
  // The VGA card is attached by whoever builds the machine (the runtime does it); nullptr
  // before that.
  Vga* vga() { return vga_; }
  void attach_vga(Vga& vga);

  // --- Displayed frames ---------------------------------------------------------------------
  // The VGA calls this at the start of every vertical retrace with the frame it just showed.
  void retrace(const Frame& frame);
  uint64_t frames_displayed() const;
  // Observers run at every retrace in the order added (input script, frame limit, backend).
  using FrameObserver = std::function<void(Machine&, const Frame&)>;
  void add_frame_observer(FrameObserver observer);

 private:
  // piece(linear, size, through_vga) for each run of [linear, linear + size), wrapping at
  // 1 MiB, that lies wholly inside or wholly outside the video window.
  template <class Piece>
  void for_each_piece(uint32_t linear, uint32_t size, Piece piece) const;
  bool deliver_pending();
  Ticks next_event() const;
  Device* port_device(uint16_t port) const;
  void advance_to(Ticks t);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  uint8_t* memory_;     // kMemorySize bytes, owned by impl_
  Vga* vga_ = nullptr;  // not owned
  Ticks now_ = 0;
  bool interrupts_ = true;
};

}  // namespace pc
