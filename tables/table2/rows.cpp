/*
 * Fills in table2's settings on top of the engine's later_* rows. These cover flow timing and the
 * plunger, effects switches, physics parameters and the flipper palette, the colour bands, and the
 * flipper and lamp graphics. make_profile starts from this profile and binds the rules onto it.
 */
#include "tables/table2/rows.h"

#include "engine/table_data.h"
#include "table2_data.h"

namespace table2 {

engine::TableProfile rows() {
  engine::TableProfile t{
      engine::later_flow_rows(), engine::later_effects_rows(), {}, gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.loop.upper_flipper_frames = true;
  flow.loop.bars = engine::kNoLoopBars;
  flow.serve.spot = {.x = 297, .y = 346, .vx = 2};
  flow.plunger.limit = 500;
  flow.interrupts.substep_divisor = 6400;
  flow.interrupts.waiting_slow_divisor = 65534;
  flow.interrupts.waiting_fast_divisor = 19000;
  flow.interrupts.handler_bars = engine::HandlerBars::kNone;
  flow.ball_end.ball_save = "TRY AGAIN!";

  engine::EffectsTable& effects = t.effects;
  effects.menu_timing_bars = false;
  effects.game_over_screen_in_demo = true;
  effects.demo_caption_replaces_messages = true;
  // These three trigger colours form the ramp pass list: the ramp exits, the devil-moon hole and
  // the rocket ramp.
  effects.ramp_pass_list = {table2_data::kRampExitsTrigger, table2_data::kDevilMoonHoleTrigger,
                            table2_data::kRocketRampTrigger};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {16, 16, 3, 3, 6, 2, 3, 4, 4, 4};
  physics.x_step_cap = 3;
  physics.x_below_one_becomes = 0;
  physics.use_flipper_palette({
      .shown_level = 23,
      .hidden_level = 7,
      .source = engine::FlipperDacSource::kFixed,
      .shown_from_level = 11,
      .shown_colour = {.r = 16, .g = 16, .b = 16},
      .hidden_colour = {.r = 0, .g = 0, .b = 7},
  });

  engine::use_colour_bands(t, table2_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.flipper_frame_count = 12;
  graphics.flipper_frames =
      gfx::lower_flipper_frames({.x = 72, .y = 358, .bytes_per_plane = 16, .rows = 39},
                                {.x = 160, .y = 358, .bytes_per_plane = 15, .rows = 39});
  // lower_flipper_frames fills the frames for the lower flippers at y 358. Entries 8-11 are then
  // replaced with images at x 232 and around y 88, high on the table.
  graphics.flipper_frames[8] = {.x = 232, .y = 89, .bytes_per_plane = 12, .rows = 32};
  graphics.flipper_frames[9] = {.x = 232, .y = 87, .bytes_per_plane = 12, .rows = 34};
  graphics.flipper_frames[10] = {.x = 232, .y = 88, .bytes_per_plane = 12, .rows = 33};
  graphics.flipper_frames[11] = {.x = 232, .y = 88, .bytes_per_plane = 12, .rows = 33};
  // Cleared first, so only the lamps written by the two fill calls are present.
  graphics.palette_lamps = {};
  gfx::fill_later_lower_lamps(graphics.palette_lamps);
  gfx::fill_standard_upper_lamps(graphics.palette_lamps);
  return t;
}

}  // namespace table2
