#include "tables/table2/glow.h"

#include "engine/physics/picture.h"
#include "graphics/video.h"

namespace table2 {

const std::array<GatePixel, 26> kGatePixels{{
    {294, 304}, {295, 304}, {296, 304}, {296, 303}, {297, 303}, {298, 303}, {299, 303},
    {300, 303}, {301, 303}, {302, 303}, {302, 302}, {303, 302}, {304, 302}, {305, 302},
    {305, 301}, {306, 301}, {306, 300}, {306, 299}, {307, 299}, {308, 298}, {309, 298},
    {310, 297}, {311, 296}, {311, 295}, {312, 294}, {313, 291},
}};

namespace {

constexpr uint8_t kPulseOff = 100;
constexpr uint8_t kPulseTop = 12;
constexpr int kRingColours = 16;

// A red level stepping up and down between 0 and 12; 100 leaves the colour alone.
void pulse(Engine& e, uint8_t colour, uint8_t& level, uint8_t& direction) {
  if (level == kPulseOff) return;
  gfx::set_dac_entry(e.machine, colour, level, 0, 0);
  level = uint8_t(level + direction - 2);
  if (level == 0 || level == kPulseTop) direction ^= 2;
}

// The base colour moves like an odometer: a component turning at 0 or past the limit carries
// the step on to the next.
void step_ring_colour(Glow& glow) {
  for (size_t k = 0; k < 3; ++k) {
    glow.ring_colour[k] = int8_t(glow.ring_colour[k] + glow.ring_step[k]);
    const int8_t c = glow.ring_colour[k];
    if (c > 0 && c <= int8_t(glow.ring_limit)) return;
    glow.ring_step[k] = int8_t(-glow.ring_step[k]);
  }
}

}  // namespace

void animate_table_palette(Engine& e) {
  Glow& glow = rules(e).glow;
  pulse(e, kPulseColourA, glow.pulse_level_a, glow.pulse_direction_a);
  pulse(e, kPulseColourB, glow.pulse_level_b, glow.pulse_direction_b);
  for (int i = 0; i < kRingColours; ++i) {
    const int k = i < 8 ? i : 16 - i;  // 0..7 up, then 8 down to 1
    const uint8_t entry = uint8_t(kRingFirstColour + (glow.ring_rotation + i) % kRingColours);
    gfx::set_dac_entry(e.machine, entry, uint8_t(glow.ring_colour[0] + k),
                       uint8_t(glow.ring_colour[1] + k), uint8_t(glow.ring_colour[2] + k));
  }
  step_ring_colour(glow);
  glow.ring_rotation = uint8_t((glow.ring_rotation + 1) % kRingColours);
}

void set_shooter_gate(Engine& e) {
  const uint8_t colour = rules(e).gate_closed == 1 ? kGateWall : kGateOpen;
  for (const GatePixel p : kGatePixels)
    engine::set_picture_colour(e.g.picture, p.y * engine::kPictureWidth + p.x, colour);
}

}  // namespace table2
