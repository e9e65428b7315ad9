/*
 * Flips pages with the view at a picture row and records the drawn page's base and window segment,
 * in 16-byte units, for the message dots.
 */
#include "engine/page_flip.h"

#include "engine/state.h"
#include "graphics/video.h"

namespace engine {

void flip_to_view_row(Engine& e, int16_t row) {
  const uint16_t offset = uint16_t(row * gfx::kRowBytes);
  const uint16_t base = gfx::set_view_and_flip(e.machine, e.gfx, offset);
  e.g.displayed_page_base = base;
  e.g.view_vram_segment = uint16_t(gfx::kVideoSegment + (base + offset) / 16);
}

}  // namespace engine
