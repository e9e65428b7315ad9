/*
 * Sets up the unchained mode through the BIOS mode 13h call followed by sequencer, misc-output and
 * CRTC writes, and zeroes the palette and all four planes. Pages are flipped by swapping the two
 * entries of g.page_bases and writing the start address. The panel split comes from the three-part
 * line compare. Picture copies deinterleave 320-byte rows into the four planes through
 * MaskedWriter. init_video must run first, because the rest relies on its row table and register
 * state.
 */
#include "graphics/video.h"

#include <algorithm>
#include <array>

#include "graphics/vga_access.h"
#include "platform/machine.h"
#include "platform/regs.h"

namespace gfx {
namespace {

constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint16_t kMiscOutput = 0x3C2;
constexpr uint8_t kSeqReset = 0x00;
constexpr uint8_t kSeqMemoryMode = 0x04;
constexpr uint8_t kCrtcOverflow = 0x07;
constexpr uint8_t kCrtcMaxScanLine = 0x09;
constexpr uint8_t kCrtcStartHigh = 0x0C;
constexpr uint8_t kCrtcStartLow = 0x0D;
constexpr uint8_t kCrtcVerticalRetraceEnd = 0x11;
constexpr uint8_t kCrtcLineCompare = 0x18;
constexpr uint8_t kDisplayInactive = 0x01;
constexpr uint8_t kVerticalRetrace = 0x08;

// Index in the low byte, value in the high byte.
constexpr std::array<uint16_t, 10> kCrtcTable = {0x0D06, 0x3E07, 0x4109, 0xEA10, 0xAC11,
                                                 0xDF12, 0x0014, 0xE715, 0x0616, 0xE317};

// Clears bit 7 of register 11h first so that registers 0 to 7 take the table's writes. The table's
// own 11h entry (0xAC) sets that bit again at the end.
void write_crtc_table(pc::Machine& m) {
  write_crtc(m, kCrtcVerticalRetraceEnd, read_crtc(m, kCrtcVerticalRetraceEnd) & 0x7F);
  for (uint16_t entry : kCrtcTable) m.outw(kCrtcIndex, entry);
}

// Read-modify-write keeps the register's other bits.
void replace_bit(pc::Machine& m, uint8_t reg, uint8_t bit, bool set) {
  uint8_t v = read_crtc(m, reg);
  v = set ? uint8_t(v | bit) : uint8_t(v & ~bit);
  write_crtc(m, reg, v);
}

// Bits 0 to 7 go to register 18h, bit 8 to overflow bit 4 and bit 9 to max scan line bit 6. For
// 441 that is 185 with bit 8 set.
void write_line_compare(pc::Machine& m, int line) {
  write_crtc(m, kCrtcLineCompare, uint8_t(line & 0xFF));
  replace_bit(m, kCrtcOverflow, 0x10, line & 0x100);
  replace_bit(m, kCrtcMaxScanLine, 0x40, line & 0x200);
}

// When the table asks for it, interrupts are off across the two byte writes so none can run
// between them. They are re-enabled only if they were on before.
void write_start_address(pc::Machine& m, const Graphics& g, uint16_t address) {
  const bool mask = g.table->mask_start_address;
  const bool were_enabled = m.interrupts_enabled();
  if (mask) m.cli();
  write_crtc(m, kCrtcStartHigh, uint8_t(address >> 8));
  write_crtc(m, kCrtcStartLow, uint8_t(address & 0xFF));
  if (mask && were_enabled) m.sti();
}

// Zeroes the full 64 KiB at linear A0000h through the machine, not through the map-mask path.
void clear_video_window(pc::Machine& m) { m.fill_linear(uint32_t(kVideoSegment) << 4, 0, 0x10000); }

}  // namespace

void init_video(pc::Machine& m, Graphics& g) {
  for (int y = 0; y < kScreenRows; ++y) g.row_table[y] = uint16_t(y * kRowBytes);
  // Bit n of b becomes bit 7 - n of r, e.g. 0x01 becomes 0x80.
  for (int b = 0; b < 256; ++b) {
    uint8_t r = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (b & (1 << bit)) r |= uint8_t(0x80 >> bit);
    g.bit_reverse_table[b] = r;
  }

  clear_video_window(m);
  pc::Regs regs;
  regs.ax = 0x0013;
  m.intr(0x10, regs);
  // All 256 entries are blacked out before the registers are reprogrammed below.
  for (int i = 0; i < 256; ++i) set_dac_entry(m, uint8_t(i), 0, 0, 0);

  m.outw(kSequencerIndex, 0x0600 | kSeqMemoryMode);  // chain-4 off
  m.outw(kSequencerIndex, 0x0100 | kSeqReset);       // synchronous reset
  m.out(kMiscOutput, 0xE3);
  m.outw(kSequencerIndex, 0x0300 | kSeqReset);  // restart

  // The CRTC table comes before the line compare, because it rewrites registers 07h and 09h, which
  // hold line-compare bits 8 and 9.
  write_crtc_table(m);
  write_line_compare(m, kSplitPanelShown);

  set_map_mask(m, kAllPlanes);
  // With all four planes in the map mask, this second clear zeroes every plane in the unchained
  // layout.
  clear_video_window(m);
}

void set_dac_entry(pc::Machine& m, uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  m.out(kDacWriteIndex, index);
  m.out(kDacData, red);
  m.out(kDacData, green);
  m.out(kDacData, blue);
}

// Whichever base is at or above kPageB moves down by kPageBytes and the other moves up, so the
// drawn and shown pages trade places. The start address then points at the newly drawn page plus
// view_offset.
uint16_t set_view_and_flip(pc::Machine& m, Graphics& g, uint16_t view_offset) {
  g.view_row_g = view_offset;
  if (g.page_bases[0] >= kPageB) {
    g.page_bases[0] -= kPageBytes;
    g.page_bases[1] += kPageBytes;
  } else {
    g.page_bases[0] += kPageBytes;
    g.page_bases[1] -= kPageBytes;
  }
  write_start_address(m, g, uint16_t(drawn_page_base(g) + view_offset));
  return drawn_page_base(g);
}

// Waits for active display before writing the start address, then for vertical retrace, so the
// call returns inside a retrace.
void select_draw_page(pc::Machine& m, Graphics& g, int which) {
  g.page_bases = which == 0 ? std::array<uint16_t, 2>{kPageB, kPageA}
                            : std::array<uint16_t, 2>{kPageA, kPageB};
  while (m.in(kInputStatus)&kDisplayInactive) m.wait();
  write_start_address(m, g, uint16_t(shown_page_base(g) + g.view_row_g));
  while (!(m.in(kInputStatus)&kVerticalRetrace)) m.wait();
}

// Only whole 320-byte rows are copied: a span shorter than kPictureBytes drops its partial last
// row, and a longer one is cut off.
void copy_picture_to_page(pc::Machine& m, const Graphics& g, std::span<const uint8_t> picture) {
  const int rows = int(std::min(picture.size(), kPictureBytes) / 320);
  MaskedWriter out(m);
  std::array<uint8_t, kRowBytes> run;
  for (int y = 0; y < rows; ++y) {
    const uint8_t* src = picture.data() + y * 320;
    const uint16_t row = row_offset(g, drawn_page_base(g), 0, y);
    for (int plane = 0; plane < 4; ++plane) {
      // Pixel 4i + plane lands in byte i of that plane, e.g. x 7 goes to plane 3, byte 1.
      for (int i = 0; i < kRowBytes; ++i) run[size_t(i)] = src[4 * i + plane];
      out.run(plane, row, run.data(), kRowBytes);
    }
  }
  // Leaves every plane enabled, which is the map-mask state the MaskedWriter users end with.
  set_map_mask(m, kAllPlanes);
}

// Any request below kSplitPanelShown is raised to it, so 300 gives 441. The table is rewritten
// first, because it would otherwise overwrite the high line-compare bits.
void set_split_line(pc::Machine& m, const Graphics&, int scan_line) {
  write_crtc_table(m);
  write_line_compare(m, std::max(scan_line, kSplitPanelShown));
}

}  // namespace gfx
