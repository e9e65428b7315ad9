/*
 * Sets up and drives the setup program's VGA screen through the machine's port and memory access.
 * setup_init_video must come first: it turns mode 13h into an unchained, byte-addressed mode,
 * blacks out the palette and clears all four planes. Page 0 starts at offset 0 and page 1 at
 * offset 32000. flip_page swaps the two pages by reprogramming the CRTC start address and then
 * waits for vertical retrace. fill and draw_lattice write through the sequencer map mask, which
 * selects the planes each poke reaches, and both leave it at all planes.
 */
#include "setup/video.h"

namespace setup {

namespace {

constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kGraphicsIndex = 0x3CE;
constexpr uint16_t kCrtcIndex = 0x3D4;
constexpr uint16_t kInputStatus = 0x3DA;
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint8_t kRetraceBit = 0x08;

constexpr uint8_t kSeqMapMask = 0x02;
constexpr uint8_t kSeqMemoryMode = 0x04;
constexpr uint8_t kGcMode = 0x05;
constexpr uint8_t kCrtcStartHigh = 0x0C;
constexpr uint8_t kCrtcStartLow = 0x0D;
constexpr uint8_t kCrtcUnderline = 0x14;
constexpr uint8_t kCrtcModeControl = 0x17;

constexpr uint8_t kMode13h = 0x13;
constexpr uint32_t kPlaneBytes = 0x10000;
// 80 bytes a row times 200 rows is 16,000 bytes per plane for each page.
constexpr uint32_t kPageBytes = kRowBytes * kScreenHeight;
// When unchained, pixel x lies in plane x mod 4, so byte column c on planes 0 and 2 lights x = 4c
// and 4c + 2.
constexpr uint8_t kEvenColumnPlanes = 0x05;  // planes 0 and 2 hold the even x

}  // namespace

void SetupVideo::setup_init_video() {
  dos_.set_video_mode(kMode13h);
  set_dac_range(0, 255, 0, 0, 0);
  // In the memory-mode value 0x06, bit 3 is clear, so chain-4 is off.
  m_.outw(kSequencerIndex, uint16_t(0x06 << 8 | kSeqMemoryMode));  // chain-4 off
  // 0x40 selects 256-colour shifting with write mode 0.
  m_.outw(kGraphicsIndex, uint16_t(0x40 << 8 | kGcMode));
  // Clearing the underline register's doubleword bit, together with the mode-control value below,
  // makes CRTC addresses count bytes, so start address 32000 is page 1's first byte.
  write_crtc(kCrtcUnderline, 0x00);
  write_crtc(kCrtcModeControl, 0xE3);  // byte mode
  // 0x10000 offsets with all four planes enabled clear the whole 256 KiB.
  fill(0, kPlaneBytes, 0);
  shown_page_ = kPage0;
  draw_page_ = kPage1;
  write_crtc(kCrtcStartHigh, 0);
  write_crtc(kCrtcStartLow, 0);
}

uint16_t SetupVideo::flip_page(uint16_t display_offset) {
  const uint16_t shown = draw_page_;
  draw_page_ = shown_page_;
  shown_page_ = shown;
  // Drawn page 32000 with offset 80 gives start 32080, which shows the page from one row down.
  const uint16_t start = uint16_t(shown + display_offset);
  // Interrupts stay off between the high and low start-address writes, so the two are made
  // together.
  m_.cli();
  write_crtc(kCrtcStartHigh, uint8_t(start >> 8));
  write_crtc(kCrtcStartLow, uint8_t(start));
  m_.sti();
  // Native code takes no time: the last retrace may still be on, so let it end first.
  while (in_vertical_retrace()) m_.wait();
  while (!in_vertical_retrace()) m_.wait();
  return draw_page_;
}

void SetupVideo::set_dac_entry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  m_.out(kDacWriteIndex, index);
  m_.out(kDacData, red);
  m_.out(kDacData, green);
  m_.out(kDacData, blue);
}

void SetupVideo::set_dac_range(int first, int last, uint8_t red, uint8_t green, uint8_t blue) {
  for (int i = first; i <= last; ++i) set_dac_entry(uint8_t(i), red, green, blue);
}

void SetupVideo::set_map_mask(uint8_t mask) {
  m_.outw(kSequencerIndex, uint16_t(mask << 8 | kSeqMapMask));
}

void SetupVideo::draw_lattice() {
  // The lattice totals 100 even rows times 80 columns times 2 planes, which is 16,000 points per
  // page.
  for (uint16_t page : {kPage0, kPage1}) fill(page, kPageBytes, 0);
  set_map_mask(kEvenColumnPlanes);
  for (uint16_t page : {kPage0, kPage1})
    for (int y = 0; y < kScreenHeight; y += 2)
      for (int col = 0; col < kRowBytes; ++col)
        m_.poke(kVideoSegment, uint16_t(page + y * kRowBytes + col), kLatticeColour);
  set_map_mask(kAllPlanes);
}

// Bit 3 of input status register 1 is set while vertical retrace is on.
bool SetupVideo::in_vertical_retrace() { return (m_.in(kInputStatus)&kRetraceBit) != 0; }

void SetupVideo::write_crtc(uint8_t index, uint8_t value) {
  // A word written to an index port puts the index in the low byte and the value in the high byte,
  // which goes to the data port next to it.
  m_.outw(kCrtcIndex, uint16_t(value << 8 | index));
}

void SetupVideo::fill(uint16_t start, uint32_t bytes, uint8_t value) {
  set_map_mask(kAllPlanes);
  // Offsets are 16-bit, so start + i wraps around at 64 KiB.
  for (uint32_t i = 0; i < bytes; ++i) m_.poke(kVideoSegment, uint16_t(start + i), value);
}

}  // namespace setup
