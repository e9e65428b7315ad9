// The virtual VGA card: 256 KiB of video memory as four 64 KiB planes behind the A000h window,
// the sequencer, CRTC, graphics controller, attribute controller, DAC and status registers at
// their ports, and the CRT's timing and picture as those registers program them.
//
// Memory: writes go to the planes the map mask (low nibble) selects, reads come from the
// plane the read map select names (read mode 0) or compare colours (read mode 1); chain-4
// (sequencer memory mode bit 3) takes the plane from address bits 0-1 instead, at the address
// with those bits cleared, as mode 13h needs. Write modes 0-3 with set/reset, rotate, logical
// function, bit mask and latches; plain writes (the common case) take a fast path.
//
// Timing: the dot clock (misc output bits 2-3: 25.175 or 28.322 MHz, halved by sequencer 01h
// bit 3), the character width (8 or 9 dots), the horizontal total and the vertical total,
// display end, retrace start and end give the scan lines and the retrace edges on the virtual
// clock. Timing registers written during a frame take effect from the next frame. Input status
// 3DAh: bit 3 during the vertical retrace, bit 0 while the beam is outside the displayed lines
// (vertical blanking only: horizontal blanking is not modelled).
//
// Picture: at the start of each vertical retrace the frame just scanned is composed (when
// composing is on), handed to Machine::retrace, and then the start address is latched for the
// next frame. Scan lines run from the latched start address with the offset register's pitch,
// byte, word or doubleword addressing and the maximum scan line / double scan repeats; from
// the line compare on they continue from address 0 (the split screen). The frame holds one
// pixel row per repeated row (the first scan line of each), so 320 x 240 for the tables' mode,
// 320 x 200 for mode 13h and setup's mode. Graphics modes are composed as 256-colour modes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/device.h"
#include "platform/frame.h"

namespace pc {

class Machine;

class Vga final : public Device {
 public:
  static constexpr int kPlaneSize = 0x10000;

  // In mode 03h, as the BIOS leaves the card at power-on; attach with Machine::attach_vga.
  explicit Vga(Machine& machine);
  ~Vga() override;

  std::span<const PortRange> ports() const override { return kPorts; }
  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;
  Ticks next_event(Ticks now) const override;
  void advance(Ticks t) override;

  // The A000h window, offset 0-FFFFh.
  uint8_t read(uint16_t offset) const;
  void write(uint16_t offset, uint8_t value);
  // n writes of value from offset on, offset + n at most 10000h.
  void fill(uint16_t offset, uint8_t value, uint32_t n);

  // Direct access for drawing code that moves many bytes through the window. In the plain
  // state a byte written through the window lands unchanged in every plane the map mask
  // enables (no chain-4, write mode 0, no set/reset, rotate or logical function, all bits in the
  // bit mask), and a read returns the read map's plane (no chain-4, read mode 0). There the
  // code may work on plane() itself; it leaves the registers as its port writes would have,
  // and the latches as its last read would have with load_latches().
  bool plain_writes() const { return direct_allowed_ && fast_writes_ && plain_window(); }
  bool plain_reads() const { return direct_allowed_ && !(gc_[5] & 0x08) && plain_window(); }
  void load_latches(uint16_t offset) {
    for (int p = 0; p < 4; ++p) latch_[size_t(p)] = plane(p)[offset];
  }
  // Off: the card is never plain, so drawing code takes the byte path (for comparisons).
  void allow_direct_access(bool on) { direct_allowed_ = on; }

  // What INT 10h function 00h does: the register values of mode 03h or 13h, the default
  // palette, and cleared video memory unless bit 7 of `mode` is set.
  void set_bios_mode(uint8_t mode);

  // Register file and memory, for tests, the frontend and tools.
  uint8_t sequencer(int index) const { return seq_[index]; }
  uint8_t crtc(int index) const { return crtc_[index]; }
  uint8_t graphics(int index) const { return gc_[index]; }
  uint8_t attribute(int index) const { return attr_[index]; }
  uint8_t misc_output() const { return misc_; }
  uint8_t latch(int p) const { return latch_[size_t(p)]; }
  const std::array<uint8_t, 768>& dac() const { return dac_; }
  uint8_t* plane(int p) { return planes_->data() + p * kPlaneSize; }
  const uint8_t* plane(int p) const { return planes_->data() + p * kPlaneSize; }
  uint16_t start_address() const { return uint16_t(crtc_[0x0C] << 8 | crtc_[0x0D]); }
  uint16_t latched_start_address() const { return latched_start_; }
  int line_compare() const;

  // Frames per second of the current frame's timing.
  double frame_rate() const;

  // Composing the frame at every retrace costs a pass over every pixel. A headless run that
  // never looks at the picture turns it off; frames then carry no pixels.
  void set_composing(bool on) { composing_ = on; }
  // The frame shown at the last retrace.
  const Frame& last_frame() const { return frame_; }
  // The frame the current registers and memory would show (with the latched start address).
  void compose(Frame& frame) const;

 private:
  static constexpr PortRange kPorts[] = {{0x3C0, 0x3CF}, {0x3D4, 0x3D5}, {0x3DA, 0x3DA}};
  struct Geometry {
    uint64_t line_dots = 800;
    uint32_t dot_hz = 25175000;
    int total_lines = 449;
    int display_lines = 400;
    int retrace_start = 412;
    int retrace_end = 414;
  };
  enum class Edge { kDisplayEnd, kRetraceStart, kRetraceEnd, kFrameEnd };
  struct Event {
    int line;
    Edge edge;
  };

  Geometry geometry_from_registers() const;
  void start_frame();
  Ticks time_of_line(int line) const;
  void schedule();
  void on_retrace_start();
  void update_fast_path();
  // The window is at A000h and addresses the planes directly.
  bool plain_window() const { return !(seq_[4] & 0x08) && window_mapped(); }
  bool window_mapped() const { return ((gc_[6] >> 2) & 3) <= 1; }
  uint8_t alu(int plane, uint8_t data) const;
  void write_planes(uint32_t address, uint8_t planes, uint8_t value);
  void render_row(uint8_t* out, uint16_t address, int chars) const;

  Machine& machine_;
  std::unique_ptr<std::array<uint8_t, 4 * kPlaneSize>> planes_;
  mutable std::array<uint8_t, 4> latch_{};

  uint8_t misc_ = 0;
  std::array<uint8_t, 5> seq_{};
  std::array<uint8_t, 0x19> crtc_{};
  std::array<uint8_t, 9> gc_{};
  std::array<uint8_t, 0x15> attr_{};
  uint8_t seq_index_ = 0, crtc_index_ = 0, gc_index_ = 0, attr_index_ = 0;
  bool attr_data_next_ = false;  // the 3C0h flip-flop
  bool attr_display_ = true;     // palette address source bit
  std::array<uint8_t, 768> dac_{};
  uint8_t pel_mask_ = 0xFF;
  uint8_t dac_write_ = 0, dac_read_ = 0, dac_component_ = 0, dac_state_ = 0;
  bool fast_writes_ = true;
  bool direct_allowed_ = true;

  Geometry geometry_;
  std::array<Event, 4> events_{};
  int next_event_index_ = 0;
  Ticks next_time_ = kNever;
  Ticks frame_origin_ = 0;
  uint64_t frame_remainder_ = 0;  // in 1/dot_hz of a tick
  bool in_retrace_ = false;
  bool in_blank_ = false;
  uint16_t latched_start_ = 0;

  bool composing_ = true;
  Frame frame_;
};

}  // namespace pc
