// The register values the BIOS programs for modes 03h and 13h, and its default palette.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/vga.h"

namespace pc {
namespace {

struct ModeRegisters {
  uint8_t misc;
  std::array<uint8_t, 5> seq;
  std::array<uint8_t, 0x19> crtc;
  std::array<uint8_t, 9> gc;
  std::array<uint8_t, 0x15> attr;
};

constexpr ModeRegisters kText80x25{
    0x67,
    {0x03, 0x00, 0x03, 0x00, 0x02},
    {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00, 0x4F, 0x0D, 0x0E, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0xFF},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A,
     0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x0C, 0x00, 0x0F, 0x08, 0x00}};

constexpr ModeRegisters kGraphics320x200{
    0x63,
    {0x03, 0x01, 0x0F, 0x00, 0x0E},
    {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
     0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00}};

// Our default palette: the sixteen text colours, a grey ramp, nine rings of 24 hues (three
// brightnesses, each fully saturated, pastel and pale) and black at the end.
std::array<uint8_t, 768> default_palette() {
  std::array<uint8_t, 768> dac{};
  for (int i = 0; i < 16; ++i) {
    const int bright = (i & 8) ? 21 : 0;
    dac[size_t(i) * 3 + 0] = uint8_t(((i & 4) ? 42 : 0) + bright);
    dac[size_t(i) * 3 + 1] = uint8_t(((i & 2) ? 42 : 0) + bright);
    dac[size_t(i) * 3 + 2] = uint8_t(((i & 1) ? 42 : 0) + bright);
  }
  dac[6 * 3 + 1] = 21;  // brown rather than dark yellow
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) dac[size_t(16 + i) * 3 + size_t(c)] = uint8_t(i * 63 / 15);
  const double brightness[3] = {63, 28, 16};
  const double paleness[3] = {0, 0.45, 0.7};
  int index = 32;
  for (double value : brightness) {
    for (double pale : paleness) {
      for (int h = 0; h < 24; ++h, ++index) {
        for (int c = 0; c < 3; ++c) {
          // Each channel peaks a third of the wheel after the previous one.
          const double d = std::fabs(std::fmod(h / 24.0 - c / 3.0 + 1.5, 1.0) - 0.5) * 6.0;
          const double hue = std::clamp(2.0 - d, 0.0, 1.0);
          dac[size_t(index) * 3 + size_t(c)] =
              uint8_t(std::lround(value * (pale + (1 - pale) * hue)));
        }
      }
    }
  }
  return dac;
}

}  // namespace

void Vga::set_bios_mode(uint8_t mode) {
  const ModeRegisters& r = (mode & 0x7F) == 0x13 ? kGraphics320x200 : kText80x25;
  misc_ = r.misc;
  seq_ = r.seq;
  crtc_ = r.crtc;
  gc_ = r.gc;
  attr_ = r.attr;
  attr_display_ = true;
  attr_data_next_ = false;
  pel_mask_ = 0xFF;
  dac_ = default_palette();
  update_fast_path();
  if (!(mode & 0x80)) planes_->fill(0);
}

}  // namespace pc
