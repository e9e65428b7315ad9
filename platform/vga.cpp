/*
 * The VGA's register ports and its A000h window. Most register groups are an index port plus a
 * data port, where out-of-range indexes read 0 and drop writes. Reads through the window load all
 * four latches, which later writes merge with through the write mode and bit mask. Each graphics
 * controller write recomputes fast_writes_, which lets write_planes and fill skip that logic. The
 * constructor sets mode 03h before taking the frame origin from the machine's clock and starting
 * the first frame.
 */
#include "platform/vga.h"

#include <algorithm>

#include "platform/machine.h"

namespace pc {
namespace {

// (8 - n) & 7 turns n = 0 into a shift of 0 rather than 8; 0x81 rotated by 1 is 0xC0.
uint8_t rotate_right(uint8_t v, int n) { return uint8_t((v >> n) | (v << ((8 - n) & 7))); }

}  // namespace

Vga::Vga(Machine& machine)
    : machine_(machine),
      planes_(std::make_unique_for_overwrite<std::array<uint8_t, 4 * kPlaneSize>>()) {
  set_bios_mode(0x03);
  frame_origin_ = machine_.now();
  start_frame();
}

Vga::~Vga() = default;

int Vga::line_compare() const {
  // The line number has 10 bits: 18h holds bits 0-7, 07h bit 4 is bit 8, and 09h bit 6 is bit 9;
  // 441 is 18h = B9h with 07h bit 4 set.
  return crtc_[0x18] | (crtc_[0x07] & 0x10) << 4 | (crtc_[0x09] & 0x40) << 3;
}

// --- Ports -------------------------------------------------------------------------------

uint8_t Vga::in(uint16_t port) {
  switch (port) {
    case 0x3C0: return uint8_t(attr_index_ | (attr_display_ ? 0x20 : 0));
    case 0x3C1: return attr_index_ < attr_.size() ? attr_[attr_index_] : 0;
    case 0x3C4: return seq_index_;
    case 0x3C5: return seq_index_ < seq_.size() ? seq_[seq_index_] : 0;
    case 0x3C6: return pel_mask_;
    case 0x3C7: return dac_state_;
    case 0x3C8: return dac_write_;
    case 0x3C9: {
      // After a triple's third component the index moves to the next entry; with an 8-bit index
      // the last byte reached is 255 * 3 + 2 = 767.
      const uint8_t v = dac_[dac_read_ * 3 + dac_component_];
      if (++dac_component_ == 3) {
        dac_component_ = 0;
        ++dac_read_;
      }
      return v;
    }
    case 0x3CC: return misc_;
    case 0x3CE: return gc_index_;
    case 0x3CF: return gc_index_ < gc_.size() ? gc_[gc_index_] : 0;
    case 0x3D4: return crtc_index_;
    case 0x3D5: return crtc_index_ < crtc_.size() ? crtc_[crtc_index_] : 0;
    case 0x3DA:
      // Reading status puts the 3C0h flip-flop back on the index.
      attr_data_next_ = false;
      return uint8_t((in_retrace_ ? 0x08 : 0) | (in_blank_ ? 0x01 : 0));
    default: return 0;
  }
}

void Vga::out(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x3C0:
      if (!attr_data_next_) {
        attr_index_ = value & 0x1F;
        attr_display_ = value & 0x20;
      } else if (attr_index_ < attr_.size()) {
        attr_[attr_index_] = value;
      }
      attr_data_next_ = !attr_data_next_;
      break;
    case 0x3C2: misc_ = value; break;
    case 0x3C4: seq_index_ = value; break;
    case 0x3C5:
      if (seq_index_ < seq_.size()) seq_[seq_index_] = value;
      break;
    case 0x3C6: pel_mask_ = value; break;
    case 0x3C7:
      dac_read_ = value;
      dac_component_ = 0;
      dac_state_ = 3;
      break;
    case 0x3C8:
      dac_write_ = value;
      dac_component_ = 0;
      dac_state_ = 0;
      break;
    case 0x3C9:
      dac_[dac_write_ * 3 + dac_component_] = value & 0x3F;
      if (++dac_component_ == 3) {
        dac_component_ = 0;
        ++dac_write_;
      }
      break;
    case 0x3CE: gc_index_ = value; break;
    case 0x3CF:
      if (gc_index_ < gc_.size()) gc_[gc_index_] = value;
      // Every data write, even one to an unknown index, refreshes the fast-path flag.
      update_fast_path();
      break;
    case 0x3D4: crtc_index_ = value; break;
    case 0x3D5:
      if (crtc_index_ >= crtc_.size()) break;
      if (crtc_index_ <= 7 && (crtc_[0x11] & 0x80)) {
        // Protected: only the line compare's bit 8 in register 07h can still change.
        if (crtc_index_ == 7) crtc_[7] = uint8_t((crtc_[7] & ~0x10) | (value & 0x10));
        break;
      }
      crtc_[crtc_index_] = value;
      break;
    default: break;
  }
}

// --- Video memory ------------------------------------------------------------------------

void Vga::update_fast_path() {
  // Only the write path counts here; the map mask still picks the planes, and read mode bit 3
  // plays no part.
  fast_writes_ = (gc_[5] & 3) == 0 && (gc_[1] & 0x0F) == 0 && gc_[3] == 0 && gc_[8] == 0xFF;
}

uint8_t Vga::read(uint16_t offset) const {
  // With memory map select 2 or 3 the window is not at A000h, so reads give FFh and writes are
  // ignored.
  if (!window_mapped()) return 0xFF;
  const bool chain4 = seq_[4] & 0x08;
  const uint32_t address = chain4 ? offset & ~3u : offset;
  for (int p = 0; p < 4; ++p) latch_[size_t(p)] = plane(p)[address];
  // A bit is 1 where every plane enabled in colour don't care (07h) matches its colour compare bit
  // (02h); with no plane enabled the result is FFh.
  if (gc_[5] & 0x08) {  // read mode 1: colour compare
    uint8_t differ = 0;
    for (int p = 0; p < 4; ++p) {
      if (!(gc_[7] >> p & 1)) continue;
      differ |= uint8_t(latch_[size_t(p)] ^ ((gc_[2] >> p & 1) ? 0xFF : 0x00));
    }
    return uint8_t(~differ);
  }
  return latch_[chain4 ? offset & 3 : gc_[4] & 3];
}

uint8_t Vga::alu(int p, uint8_t data) const {
  const uint8_t latch = latch_[size_t(p)];
  // Function select, bits 3-4, combines the data with the latch: 0 replace, 1 AND, 2 OR, 3 XOR.
  switch ((gc_[3] >> 3) & 3) {
    case 1: return data & latch;
    case 2: return data | latch;
    case 3: return data ^ latch;
    default: return data;
  }
}

void Vga::write_planes(uint32_t address, uint8_t planes, uint8_t value) {
  if (fast_writes_) {
    for (int p = 0; p < 4; ++p)
      if (planes >> p & 1) plane(p)[address] = value;
    return;
  }
  const int mode = gc_[5] & 3;
  const uint8_t rotated = rotate_right(value, gc_[3] & 7);
  for (int p = 0; p < 4; ++p) {
    if (!(planes >> p & 1)) continue;
    const uint8_t set_reset = (gc_[0] >> p & 1) ? 0xFF : 0x00;
    uint8_t mask = gc_[8];
    uint8_t data = 0;
    switch (mode) {
      case 0: data = alu(p, (gc_[1] >> p & 1) ? set_reset : rotated); break;
      // Write mode 1 stores the latches, ignoring both the data and the bit mask.
      case 1: plane(p)[address] = latch_[size_t(p)]; continue;
      case 2: data = alu(p, (value >> p & 1) ? 0xFF : 0x00); break;
      // Mode 3 writes set/reset through the ALU, with the rotated byte narrowing the bit mask.
      default:
        data = alu(p, set_reset);
        mask &= rotated;
        break;
    }
    // Bits outside the mask keep the latch: data 5Fh, mask 0Fh and latch A0h give AFh.
    plane(p)[address] = uint8_t((data & mask) | (latch_[size_t(p)] & ~mask));
  }
}

void Vga::write(uint16_t offset, uint8_t value) {
  if (!window_mapped()) return;
  if (seq_[4] & 0x08) {
    // Chain-4 keeps only the map mask bit of plane offset & 3: offset 5 with mask 0Fh writes plane
    // 1 at 4.
    write_planes(offset & ~3u, uint8_t(seq_[2] & (1u << (offset & 3))), value);
  } else {
    write_planes(offset, seq_[2] & 0x0F, value);
  }
}

void Vga::fill(uint16_t offset, uint8_t value, uint32_t n) {
  if (!window_mapped()) return;
  if (!plain_writes()) {
    for (uint32_t i = 0; i < n; ++i) write(uint16_t(offset + i), value);
    return;
  }
  for (int p = 0; p < 4; ++p)
    if (seq_[2] >> p & 1) std::fill_n(plane(p) + offset, n, value);
}

}  // namespace pc
