/*
 * Scans the picture under the current ball, copies overlay-coloured pixels into a working copy of
 * the ball sprite so the artwork covers those parts of the ball, and offers trigger colours to the
 * table's event handlers. dispatch_playfield_event gates each colour by ramp level and tilt, runs
 * the handler from the table's event table, and then runs the after_dispatch hook. The ball is
 * drawn from the working copy only if no handler set ball_moved_by_rule during the scan.
 */
#include "engine/ball_drawing.h"

#include <algorithm>
#include <array>

#include "engine/effects_table.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/sprites.h"

namespace engine {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureRows = 400;
constexpr int kSpriteHeader = 4;  // width and height words of the short form
// The entrance to the ramp level: dispatched on the table level even while tilted.
constexpr uint8_t kRampEntranceColour = 240;

bool on_ramp(const GameState& g) { return g.current_ball_level == 1; }

// The row's handler unless the colour is refused (ramp pass list, tilt).
void dispatch_to_handler(Engine& e, uint8_t colour) {
  const GameState& g = e.g;
  const EffectsTable& t = e.table.effects;
  // The event table has 86 rows indexed by colour - 170, so colour 241 uses row 71; colours below
  // 170 have no row.
  if (colour < kFirstEventColour) return;
  // On the ramp level only the pass list decides, tilt or not; its zero entries never match,
  // because colour is at least 170 here.
  if (on_ramp(g)) {
    if (std::find(t.ramp_pass_list.begin(), t.ramp_pass_list.end(), colour) ==
        t.ramp_pass_list.end())
      return;
  } else if (colour != kRampEntranceColour && g.tilted) {
    return;
  }
  if (!t.playfield_events) return;
  const EventHandler handler = (*t.playfield_events)[colour - kFirstEventColour];
  if (handler) handler(e, colour);
}

}  // namespace

void draw_ball_with_overlay(Engine& e) {
  GameState& g = e.g;
  const EffectsTable& t = e.table.effects;
  const ColourRange overlay = on_ramp(g) ? t.ramp_overlay : t.overlay;
  const ColourRange trigger = on_ramp(g) ? t.ramp_trigger : t.trigger;

  // Zero-filled, so a template shorter than the header plus 210 pixels leaves no stale bytes; only
  // the copied length is passed to the drawer.
  std::array<uint8_t, kSpriteHeader + kBallWidth * kBallHeight> work{};
  const std::size_t copied = std::min(work.size(), t.ball_sprite_template.size());
  std::copy_n(t.ball_sprite_template.begin(), copied, work.begin());

  // Re-read after every dispatch, so a handler that sets trigger_cooldown blocks the rest of this
  // same scan, except for cooldown_free_colour.
  uint8_t cooldown = g.trigger_cooldown;
  const int x0 = g.cur_x, y0 = g.cur_y;
  // With the default of 398 the picture's last row is never scanned; later_effects_rows raises the
  // limit to 399.
  const int last_row = std::min<int>(t.last_scanned_row, kPictureRows - 1);
  // Only the columns inside the picture: never a neighbouring row's pixel.
  const int first_k = std::max(0, -x0);
  const int end_k = std::min(kBallWidth, kPictureWidth - x0);
  for (int r = 0; r < kBallHeight && y0 + r <= last_row; ++r) {
    const int y = y0 + r;
    // Rows above the picture are skipped; the loop condition stops at last_row.
    if (y < 0) continue;
    for (int k = first_k; k < end_k; ++k) {
      const int x = x0 + k;
      const uint8_t colour = g.picture[y * kPictureWidth + x];
      if (overlay.contains(colour)) {
        work[kSpriteHeader + r * kBallWidth + k] = colour;
      } else if (trigger.contains(colour)) {
        const bool free = cooldown == 0 || colour == t.cooldown_free_colour;
        if (free && !(t.dispatch_held && t.dispatch_held(e))) {
          dispatch_playfield_event(e, colour);
          cooldown = g.trigger_cooldown;
        }
      }
    }
  }
  // place_ball, set_ball_speed and one_way_gate set this flag, so a ball moved by a handler is not
  // drawn on this pass.
  if (g.ball_moved_by_rule == 0)
    gfx::draw_ball_sprite(e.machine, e.gfx, g.cur_x, g.cur_y,
                          std::span<const uint8_t>(work.data(), copied));
}

// The after_dispatch hook runs for every offered colour, whether its handler ran or the gate
// refused it.
void dispatch_playfield_event(Engine& e, uint8_t colour) {
  dispatch_to_handler(e, colour);
  run_hook(e.table.effects.after_dispatch, e);
}

}  // namespace engine
