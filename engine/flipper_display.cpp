/*
 * Draws the flippers for a given frame, through the table's own routine or the engine's. The
 * engine's routine either recolours the flipper artwork's DAC entries (palette flippers) or draws
 * a sprite, at most twice for each new frame on each side.
 */
#include "engine/flipper_display.h"

#include "engine/physics/flipper_palette.h"
#include "engine/physics/flippers.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/sprites.h"
#include "graphics/video.h"

namespace engine {
namespace {

// The upper flipper's images follow the right flipper's, so right frame 5 also draws image 9.
constexpr int kUpperFlipperFrames = 4;  // after the right flipper's

}  // namespace

void show_flippers(Engine& e, int frame) {
  if (e.table.flow.loop.show_flippers) {
    e.table.flow.loop.show_flippers(e, frame);
  } else {
    show_flipper_frame(e, frame);
  }
}

void show_flippers_at_rest(Engine& e) {
  show_flippers(e, flipper_frame(kLeftFlipper, kFlipperRest));
  show_flippers(e, flipper_frame(kRightFlipper, kFlipperRest));
}

void show_flipper_frame(Engine& e, int frame) {
  GameState& g = e.g;
  if (frame < 0 || frame > 7) return;
  if (g.palette_flippers) {
    const PhysicsTable& physics = e.table.physics;
    for (const FlipperPalettePair& pair : physics.flipper_palette_lists[size_t(frame)]) {
      const Rgb c = flipper_dac_colour(g.palette_current, physics.flipper_palette, pair.level);
      gfx::set_dac_entry(e.machine, pair.index, c.r, c.g, c.b);
    }
    return;
  }
  // Per-side cache: a new frame resets the count and draws, the same frame again draws once more,
  // and a third call returns early. Frame 6 called three times gives draw, draw, skip.
  const size_t side = frame < 4 ? 0 : 1;
  if (frame != g.flipper_last_frame[side]) {
    g.flipper_last_frame[side] = int16_t(frame);
    g.flipper_drawn_twice[side] = 0;
  } else if (!g.flipper_drawn_twice[side]) {
    g.flipper_drawn_twice[side] = 1;
  } else {
    return;
  }
  gfx::draw_flipper_sprite(e.machine, e.gfx, frame);
  if (side == 1 && e.table.flow.loop.upper_flipper_frames) {
    gfx::draw_flipper_sprite(e.machine, e.gfx, frame + kUpperFlipperFrames);
  }
}

}  // namespace engine
