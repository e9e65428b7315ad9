/*
 * Implements the virtual PC: Impl owns the memory block, the built-in devices, the native-function
 * map and the frame observers. Ports are routed through a 64K table of device numbers, and memory
 * in the A000h window goes to the VGA once one is attached. Far calls are looked up by 20-bit
 * linear address. Time moves only in advance_to, driven by wait and consume, and after each step
 * deliver_pending runs the PIC's deliverable IRQs through intr while interrupts are enabled.
 * retrace counts frames and runs the observers.
 */
#include "platform/machine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/game_port.h"
#include "platform/keyboard.h"
#include "platform/mixer.h"
#include "platform/pic.h"
#include "platform/pit.h"
#include "platform/vga.h"

namespace pc {
namespace {

// Fresh native entry points are handed out here, above the BIOS's own entries.
constexpr uint16_t kNativeSegment = 0xF800;

// Unsigned subtraction wraps addresses below A0000h to huge values, so one compare checks both
// ends: A8000h gives 8000h (inside), 9FFFFh gives FFFFFFFFh (outside).
bool in_video_window(uint32_t linear) {
  return linear - Machine::kVideoWindow < Machine::kVideoWindowSize;
}

}  // namespace

struct Machine::Impl {
  explicit Impl(Machine& m) : pit(m), keyboard(m), game_port(m), dos(m) {}

  // calloc: fresh zero pages, touched only when used.
  std::unique_ptr<uint8_t, decltype(&std::free)> memory{
      static_cast<uint8_t*>(std::calloc(kMemorySize, 1)), &std::free};
  // Devices are numbered from 1 so that 0 marks an unclaimed port; a later attach takes over any
  // port it shares.
  std::array<uint8_t, 0x10000> port_owner{};  // 1 + index in devices; 0: nobody

  std::vector<Device*> devices;
  // Keyed by the linear address masked to 20 bits, so different seg:off pairs naming one address
  // share an entry.
  std::unordered_map<uint32_t, std::unique_ptr<NativeFn>> natives;
  // Entries replaced by a later registration: kept, as a call to one may still be running.
  std::vector<std::unique_ptr<NativeFn>> replaced;
  // Addresses already warned about, so each missing target is reported once.
  std::unordered_set<uint32_t> reported;
  uint32_t next_native = 0;
  uint64_t frames = 0;
  std::vector<FrameObserver> observers;

  Mixer mixer;
  Pic pic;
  Pit pit;
  KeyboardController keyboard;
  GamePort game_port;
  Dos dos;
};

Machine::Machine() : impl_(std::make_unique<Impl>(*this)), memory_(impl_->memory.get()) {
  // calloc returns null on failure, which becomes bad_alloc here.
  if (!memory_) throw std::bad_alloc();
  attach(impl_->pic);
  attach(impl_->pit);
  attach(impl_->keyboard);
  attach(impl_->game_port);
  install_bios(*this);
  impl_->dos.install();
}

Machine::~Machine() = default;

// --- I/O ports ---------------------------------------------------------------------------

Device* Machine::port_device(uint16_t port) const {
  const uint8_t owner = impl_->port_owner[port];
  return owner ? impl_->devices[owner - 1u] : nullptr;
}

uint8_t Machine::in(uint16_t port) {
  Device* d = port_device(port);
  // Unclaimed ports read as FFh; writes to them are dropped.
  return d ? d->in(port) : 0xFF;
}

void Machine::out(uint16_t port, uint8_t value) {
  Device* d = port_device(port);
  if (!d) return;
  d->out(port, value);
  // An end of interrupt or an unmasked line may let a pending IRQ through at once.
  if (d == &impl_->pic && interrupts_) deliver_pending();
}

void Machine::outw(uint16_t port, uint16_t value) {
  out(port, uint8_t(value));
  out(uint16_t(port + 1), uint8_t(value >> 8));
}

void Machine::attach(Device& device) {
  impl_->devices.push_back(&device);
  // The owner table stores 1 + index in a byte, so at most 255 devices fit.
  if (impl_->devices.size() > 0xFF) throw std::length_error("too many devices");
  // The range is inclusive; a uint32_t counter keeps a range ending at FFFFh from looping for
  // ever.
  for (const PortRange& r : device.ports())
    for (uint32_t port = r.first; port <= r.last; ++port)
      impl_->port_owner[port] = uint8_t(impl_->devices.size());
}

// --- Memory ------------------------------------------------------------------------------

uint8_t Machine::peek(uint16_t seg, uint16_t off) const {
  const uint32_t a = linear_of(seg, off);
  if (vga_ && in_video_window(a)) return vga_->read(uint16_t(a - kVideoWindow));
  return memory_[a];
}

void Machine::poke(uint16_t seg, uint16_t off, uint8_t value) {
  const uint32_t a = linear_of(seg, off);
  if (vga_ && in_video_window(a)) {
    vga_->write(uint16_t(a - kVideoWindow), value);
    return;
  }
  memory_[a] = value;
}

uint16_t Machine::peekw(uint16_t seg, uint16_t off) const {
  // Each byte goes through peek, so a word at offset FFFFh takes its high byte from offset 0 of
  // the same segment, and a word across the window edge mixes RAM and VGA.
  return uint16_t(peek(seg, off) | peek(seg, uint16_t(off + 1)) << 8);
}

void Machine::pokew(uint16_t seg, uint16_t off, uint16_t value) {
  poke(seg, off, uint8_t(value));
  poke(seg, uint16_t(off + 1), uint8_t(value >> 8));
}

uint32_t Machine::peekd(uint16_t seg, uint16_t off) const {
  return peekw(seg, off) | uint32_t(peekw(seg, uint16_t(off + 2))) << 16;
}

void Machine::poked(uint16_t seg, uint16_t off, uint32_t value) {
  pokew(seg, off, uint16_t(value));
  pokew(seg, uint16_t(off + 2), uint16_t(value >> 16));
}

uint8_t* Machine::ram(uint32_t linear, uint32_t size) {
  // Written as a subtraction so that linear + size cannot overflow: linear FFFF0h with size 20h is
  // refused.
  if (linear > kMemorySize || size > kMemorySize - linear) return nullptr;
  if (linear < kVideoWindow + kVideoWindowSize && linear + size > kVideoWindow) return nullptr;
  return memory_ + linear;
}

template <class Piece>
void Machine::for_each_piece(uint32_t linear, uint32_t size, Piece piece) const {
  while (size > 0) {
    // The mask wraps at 1 MiB: linear 100005h is served from 00005h.
    const uint32_t a = linear & 0xFFFFF;
    const bool window = in_video_window(a);
    // A piece ends at the window's end, the window's start or the 1 MiB top, after which the loop
    // wraps to 0: linear 9FFF0h with size 20h gives 10h bytes of RAM, then 10h bytes in the
    // window.
    const uint32_t end = window             ? kVideoWindow + kVideoWindowSize
                         : a < kVideoWindow ? kVideoWindow
                                            : kMemorySize;
    const uint32_t n = std::min(size, end - a);
    // With no VGA attached, the window is handled as plain memory.
    piece(a, n, window && vga_);
    linear += n;
    size -= n;
  }
}

void Machine::write_linear(uint32_t linear, const uint8_t* data, uint32_t size) {
  for_each_piece(linear, size, [&](uint32_t a, uint32_t n, bool window) {
    if (window) {
      for (uint32_t i = 0; i < n; ++i) vga_->write(uint16_t(a - kVideoWindow + i), data[i]);
    } else {
      std::copy_n(data, n, memory_ + a);
    }
    data += n;
  });
}

void Machine::read_linear(uint32_t linear, uint8_t* data, uint32_t size) const {
  for_each_piece(linear, size, [&](uint32_t a, uint32_t n, bool window) {
    if (window) {
      for (uint32_t i = 0; i < n; ++i) data[i] = vga_->read(uint16_t(a - kVideoWindow + i));
    } else {
      std::copy_n(memory_ + a, n, data);
    }
    data += n;
  });
}

void Machine::fill_linear(uint32_t linear, uint8_t value, uint32_t size) {
  for_each_piece(linear, size, [&](uint32_t a, uint32_t n, bool window) {
    if (window) {
      vga_->fill(uint16_t(a - kVideoWindow), value, n);
    } else {
      std::fill_n(memory_ + a, n, value);
    }
  });
}

// --- Far calls and vectors ---------------------------------------------------------------

void Machine::register_far(FarPtr at, NativeFn fn) {
  std::unique_ptr<NativeFn>& entry = impl_->natives[at.linear() & 0xFFFFF];
  // The old entry moves to replaced instead of being freed, so a function that re-registers its
  // own address keeps running on a live object.
  if (entry) impl_->replaced.push_back(std::move(entry));
  entry = std::make_unique<NativeFn>(std::move(fn));
}

FarPtr Machine::register_far(NativeFn fn) {
  // Offsets step by 4 from 0 up to FFFCh, which gives 16384 entries.
  if (impl_->next_native > 0xFFFC) throw std::length_error("native entry area full");
  const FarPtr at{kNativeSegment, uint16_t(impl_->next_native)};
  impl_->next_native += 4;
  register_far(at, std::move(fn));
  return at;
}

bool Machine::has_far(FarPtr at) const { return impl_->natives.count(at.linear() & 0xFFFFF) != 0; }

void Machine::far_call(FarPtr at, Regs& regs) {
  const uint32_t key = at.linear() & 0xFFFFF;
  auto it = impl_->natives.find(key);
  if (it == impl_->natives.end()) {
    regs.set_al(0xFF);
    if (impl_->reported.insert(key).second)
      std::fprintf(stderr, "far call to %04X:%04X: nothing there, call refused\n", at.seg, at.off);
    return;
  }
  (*it->second)(regs);  // a re-registration inside the call keeps this entry alive
}

FarPtr Machine::vector(uint8_t n) const {
  // Vector n sits at bytes 4n to 4n+3, offset word first, little-endian; it is read straight from
  // RAM, not through peek.
  return FarPtr{uint16_t(memory_[n * 4 + 2] | memory_[n * 4 + 3] << 8),
                uint16_t(memory_[n * 4] | memory_[n * 4 + 1] << 8)};
}

void Machine::set_vector(uint8_t n, FarPtr handler) {
  memory_[n * 4] = uint8_t(handler.off);
  memory_[n * 4 + 1] = uint8_t(handler.off >> 8);
  memory_[n * 4 + 2] = uint8_t(handler.seg);
  memory_[n * 4 + 3] = uint8_t(handler.seg >> 8);
}

void Machine::intr(uint8_t n, Regs& regs) {
  // A nested INT gets the caller's flag back; IRQs stay out of the handler unless it calls sti.
  const bool saved = interrupts_;
  interrupts_ = false;
  far_call(vector(n), regs);
  interrupts_ = saved;
}

// --- Flags and time ----------------------------------------------------------------------

void Machine::cli() { interrupts_ = false; }

void Machine::sti() {
  interrupts_ = true;
  deliver_pending();
}

bool Machine::interrupts_enabled() const { return interrupts_; }

bool Machine::deliver_pending() {
  bool delivered = false;
  // Loops because one delivery may leave another IRQ deliverable; a handler that turns interrupts
  // off stops it. Each IRQ gets a zeroed Regs.
  while (interrupts_ && impl_->pic.has_deliverable()) {
    Regs regs;
    intr(impl_->pic.acknowledge(), regs);
    delivered = true;
  }
  return delivered;
}

Ticks Machine::next_event() const {
  Ticks next = kNever;
  for (const Device* d : impl_->devices) next = std::min(next, d->next_event(now_));
  return next;
}

void Machine::advance_to(Ticks t) {
  now_ = t;
  for (Device* d : impl_->devices) d->advance(t);
}

void Machine::wait() {
  // A pending IRQ counts as progress, so the clock does not move.
  if (deliver_pending()) return;
  const Ticks t = next_event();
  if (t == kNever) throw std::logic_error("wait(): no device will ever change state");
  advance_to(t);
  deliver_pending();
}

void Machine::consume(Ticks duration) {
  // target is fixed first, so time consumed by handlers inside counts toward it. Events exactly at
  // target run in the loop: with now 100 and duration 50, events at 120 and 150 are handled, one
  // at 151 is not.
  const Ticks target = now_ + duration;
  deliver_pending();
  for (;;) {
    const Ticks t = next_event();
    if (t > target) break;
    advance_to(t);
    deliver_pending();
  }
  // A handler delivered on the way may have worked past the target: time never runs back.
  if (target > now_) advance_to(target);
  deliver_pending();
}

// --- Devices -----------------------------------------------------------------------------

Pic& Machine::pic() { return impl_->pic; }
Pit& Machine::pit() { return impl_->pit; }
KeyboardController& Machine::keyboard() { return impl_->keyboard; }
GamePort& Machine::game_port() { return impl_->game_port; }
Dos& Machine::dos() { return impl_->dos; }
Mixer& Machine::mixer() { return impl_->mixer; }

void Machine::attach_vga(Vga& vga) {
  vga_ = &vga;
  attach(vga);
}

// --- Frames ------------------------------------------------------------------------------

void Machine::retrace(const Frame& frame) {
  // The count rises before the observers run, so they see frames_displayed() including this frame.
  ++impl_->frames;
  for (FrameObserver& observer : impl_->observers) observer(*this, frame);
}

uint64_t Machine::frames_displayed() const { return impl_->frames; }

void Machine::add_frame_observer(FrameObserver observer) {
  impl_->observers.push_back(std::move(observer));
}

}  // namespace pc
