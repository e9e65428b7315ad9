#include "graphics/lamps.h"

#include <algorithm>

#include "graphics/sprites.h"
#include "graphics/video.h"

namespace gfx {
namespace {

constexpr uint8_t kGlowFirst = 3;
constexpr uint8_t kGlowLast = 99;
constexpr uint8_t kGlowRestart = 5;
constexpr uint8_t kGlowHalf = 50;

SpriteBytes lamp_image(const Graphics& g, int n, bool image_b) {
  const auto& images = g.table->art.lamp_images;
  if (n < 1 || std::size_t(n) > images.size()) return {};
  return image_b ? images[n - 1].b : images[n - 1].a;
}

void draw_and_queue(pc::Machine& m, Graphics& g, SpriteBytes image) {
  blit_sprite(m, g, image);
  g.lamp_queue[g.lamp_queue_slot] = image;
  g.lamp_queue_slot = uint8_t((g.lamp_queue_slot + 1) % g.lamp_queue.size());
}

// A lamp's next state when its image is drawn now, or 0 when this state draws nothing.
// States 1 and 2 settle as shown; 3 and 4 swap, the blink.
uint8_t state_after_draw(uint8_t s) {
  switch (s) {
    case kLampShowA: return kLampShownA;
    case kLampShowB: return kLampShownB;
    case kLampBlinkA: return kLampBlinkB;
    case kLampBlinkB: return kLampBlinkA;
    default: return 0;
  }
}

bool shows_image_b(uint8_t s) { return s == kLampShowB || s == kLampBlinkB; }

void draw_lamp(pc::Machine& m, Graphics& g, std::span<uint8_t> table, int n) {
  const uint8_t s = table[n];
  table[n] = state_after_draw(s);
  draw_and_queue(m, g, lamp_image(g, n, shows_image_b(s)));
}

bool pulses(uint8_t s) {
  return (s >= kGlowFirst && s <= kGlowLast) || s == kPaletteLampDim || s == kPaletteLampBright;
}

// One scheduler step: the lamp whose turn it is draws when blinking or waiting.
void scheduler_step(pc::Machine& m, Graphics& g, std::span<uint8_t> table) {
  const int k = table[0];
  if (k == 0 || k + 1 > kSchedulerSteps) {
    table[0] = 1;
    return;
  }
  table[0] = uint8_t(k + 1);
  const int n = kLampOrder[k - 1];
  if (std::size_t(n) >= table.size()) {  // past the end mark
    table[0] = 1;
    return;
  }
  if (state_after_draw(table[n])) draw_lamp(m, g, table, n);
}

// Every palette lamp (from `first` to the end mark) steps, then the scheduler takes one step.
void step_palette_lamps(pc::Machine& m, Graphics& g, std::span<uint8_t> table, std::size_t first) {
  for (std::size_t n = first; n < table.size(); ++n)
    if (pulses(table[n])) table[n] = pulse_palette_lamp(m, g, int(n), table[n]);
  scheduler_step(m, g, table);
}

}  // namespace

void update_lamps(pc::Machine& m, Graphics& g, std::span<uint8_t> lamp_table) {
  redraw_queued_lamps(m, g);
  if (lamp_table.empty()) return;
  std::size_t end = 1;
  while (end < lamp_table.size() && lamp_table[end] != kLampTableEnd) ++end;
  const std::span<uint8_t> table = lamp_table.first(end);
  const std::size_t first_palette = std::min(end, std::size_t(g.table->sprite_lamps) + 1);
  // Three passes, each drawing the first waiting sprite lamp or else stepping the palette lamps.
  // Nothing in a pass makes a sprite lamp wait, so each search goes on where the last stopped.
  std::size_t n = 1;
  for (int pass = 0; pass < 3; ++pass) {
    while (n < first_palette && table[n] != kLampShowA && table[n] != kLampShowB) ++n;
    if (n < first_palette) {
      draw_lamp(m, g, table, int(n));
      ++n;
    } else {
      step_palette_lamps(m, g, table, first_palette);
    }
  }
}

void redraw_queued_lamps(pc::Machine& m, Graphics& g) {
  for (SpriteBytes& image : g.lamp_queue) {
    if (!image.empty()) blit_sprite(m, g, image);
    image = {};
  }
}

uint8_t pulse_palette_lamp(pc::Machine& m, const Graphics& g, int n, uint8_t state) {
  const int e = n - kFirstPaletteLampEntry;
  if (e < 0 || e >= kPaletteLampEntries || !pulses(state)) return state;
  const PaletteLampEntry& entry = g.table->palette_lamps[e];
  const uint8_t colour = uint8_t(g.table->palette_lamp_colours + e);
  auto shifted = [](int v, int shift) { return uint8_t(shift >= 8 ? 0 : v >> shift); };

  if (state == kPaletteLampDim) {
    set_dac_entry(m, colour, 3, 3, 3);
    return 1;
  }
  if (state == kPaletteLampBright) {
    if (g.table->bright_rule == BrightRule::kEntryBytes) {
      set_dac_entry(m, colour, entry.red_shift, entry.green_shift, entry.blue_shift);
    } else {
      set_dac_entry(m, colour, shifted(254, entry.red_shift + 1),
                    shifted(254, entry.green_shift + 1), shifted(254, entry.blue_shift + 1));
    }
    return 2;
  }
  int level = state < kGlowHalf ? state : kGlowLast - state;
  if (entry.mode == 1 && state < kGlowHalf) level = 0;
  set_dac_entry(m, colour, shifted(level, entry.red_shift), shifted(level, entry.green_shift),
                shifted(level, entry.blue_shift));
  return state + 1 > kGlowLast ? kGlowRestart : uint8_t(state + 1);
}

}  // namespace gfx
