/*
 * Drives three visual effects from the main loop. The ghost glow rewrites palette entries
 * 0x90-0x9F every fifth frame. The flipper display, in palette mode, records which flipper colours
 * must stay hidden. The shooter gate shifts its pixels in the collision picture when it opens or
 * closes. Each glow step also repaints the recorded hidden colours to the glow level, so
 * show_flippers and animate_ghost_glow share hidden_colours and hidden_flipper_level through the
 * rules state.
 */
#include "tables/table7/glow.h"

#include "engine/flipper_display.h"
#include "engine/physics/picture.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/video.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

constexpr int kGlowColours = 16;
constexpr uint8_t kGlowTop = 8;
constexpr uint8_t kFalling = 1;
constexpr uint8_t kRising = 3;
constexpr uint8_t kGlowFrames = 5;
constexpr int16_t kGateClosesAtX = 230;
constexpr int kFramesPerSide = 4;

void paint_hidden(Engine& e, const HiddenColours& hidden, uint8_t level) {
  for (int i = 0; i < hidden.count; ++i)
    gfx::set_dac_entry(e.machine, hidden.colour[size_t(i)], 0, 0, level);
}

}  // namespace

void animate_ghost_glow(Engine& e) {
  Table7Rules& r = rules(e);
  const uint8_t level = r.glow_level;
  for (int k = 0; k < kGlowColours; ++k) {
    const uint8_t v = uint8_t(level + 3 * k);
    // Colour kGlowDarkest - k gets the value level + 3k in blue and a quarter of that in red and
    // green. At level 8, entry 0x9F gets (2, 2, 8) and entry 0x90 gets (13, 13, 53).
    gfx::set_dac_entry(e.machine, uint8_t(kGlowDarkest - k), v / 4, v / 4, v);
  }
  r.hidden_flipper_level = level;
  for (const HiddenColours& hidden : r.hidden_colours) paint_hidden(e, hidden, level);
  // The direction is 1 for falling and 3 for rising, so subtracting 2 steps the level by -1 or +1.
  // It turns around on reaching 0 or 8, so the level swings between those two values.
  r.glow_level = uint8_t(level + r.glow_direction - 2);
  if (r.glow_level == 0 || r.glow_level == kGlowTop)
    r.glow_direction = r.glow_direction == kFalling ? kRising : kFalling;
}

void show_flippers(Engine& e, int frame) {
  if (!e.g.palette_flippers) return engine::show_flipper_frame(e, frame);
  if (frame < 0 || frame >= 2 * kFramesPerSide) return;
  Table7Rules& r = rules(e);
  const engine::PhysicsTable& physics = e.table.physics;
  // Frames 0-3 record into the left set and frames 4-7 into the right. Resetting count drops the
  // colours this side recorded for its previous frame.
  HiddenColours& hidden = r.hidden_colours[frame < kFramesPerSide ? 0 : 1];
  hidden.count = 0;
  for (const engine::FlipperPalettePair& pair : physics.flipper_palette_lists[size_t(frame)]) {
    if (pair.level >= physics.flipper_palette.shown_from_level) {
      const uint8_t grey = r.shown_flipper_grey;
      gfx::set_dac_entry(e.machine, pair.index, grey, grey, grey);
    } else {
      hidden.colour[hidden.count++] = pair.index;
      // Hidden entries take the glow's current blue level, so they match the background until the
      // next glow step repaints them.
      gfx::set_dac_entry(e.machine, pair.index, 0, 0, r.hidden_flipper_level);
    }
  }
}

void set_shooter_gate(Engine& e) {
  Table7Rules& r = rules(e);
  // Each call shifts the pixels by kGateShift, so it must act only on a change; a repeated call
  // would otherwise shift them twice.
  if (r.gate_closed == r.gate_shown_closed) return;
  r.gate_shown_closed = r.gate_closed;
  const int shift = r.gate_closed == 1 ? kGateShift : -kGateShift;
  uint8_t* picture = e.g.picture;
  for (const uint16_t pair : r.gate_pixels) {
    // Each gate_pixels entry covers two neighbouring pixel offsets.
    for (const int32_t offset : {int32_t(pair), int32_t(pair) + 1})
      engine::set_picture_colour(picture, offset,
                                 uint8_t(engine::picture_colour(picture, offset) + shift));
  }
}

void gate_and_glow(Engine& e) {
  Table7Rules& r = rules(e);
  // The gate closes once ball 0 reaches x 230 or less. Reopening it is left to the end of the
  // ball.
  if (r.gate_closed == 0 && e.g.balls.ball_x[0] <= kGateClosesAtX) {
    r.gate_closed = 1;
    set_shooter_gate(e);
  }
  // The counter runs from 1 to 5 before resetting, so the glow steps on every fifth call.
  if (++r.glow_frame_counter < kGlowFrames) return;
  r.glow_frame_counter = 0;
  animate_ghost_glow(e);
}

}  // namespace table7
