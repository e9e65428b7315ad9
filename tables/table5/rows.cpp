/*
 * Starts from the engine's later flow, effects and graphics rows and overrides what table5 needs:
 * serve and plunger places, no ball save, physics and flipper palette, flipper and plunger frames,
 * palette-driven lamps and a six-digit score.
 */
#include "tables/table5/rows.h"

#include "engine/table_data.h"
#include "table5_data.h"

namespace table5 {

engine::TableProfile rows() {
  engine::TableProfile t{
      engine::later_flow_rows(), engine::later_effects_rows(), {}, gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.launch.alternate_marker = engine::AlternateMarker::kTestGame;
  flow.loop.bars = {
      .before_restore = 0x10,
      .after_lamps = 0x41,
      .before_ball_save = -1,
      .before_ball_draw = -1,
      .after_balls = 0x31,
      .before_animate = -1,
      .after_animate = 0x20,
      .before_frame_wait = 0x60,
      .after_frame_wait = 0x10,
  };
  // The data layout test checks that a ball fits at (298, 351) and that the plunger's frames match
  // rest_y 366.
  flow.serve.spot = {.x = 298, .y = 351, .vx = 2};
  flow.serve.sound = table5_data::kServeSound;
  flow.serve.sound_at = 0;
  flow.plunger.lane_any_of_three = true;
  flow.plunger.rest_y = 366;
  flow.nudge.lane_ball_blocks = true;
  flow.interrupts.waiting_slow_divisor = 65534;
  flow.ball_end.ball_save = nullptr;
  flow.players.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;

  engine::EffectsTable& effects = t.effects;
  effects.ramp_pass_list = {241, 244, 245, 246};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {17, 17, 9, 3, 5, 2, 3, 4, 4, 3};
  physics.x_below_one_becomes = 0;
  physics.flipper_shape_shift = {0, 5};
  physics.use_flipper_palette({
      .shown_level = 32,
      .hidden_level = 8,
      .source = engine::FlipperDacSource::kFixed,
      .shown_from_level = 32,
      .shown_colour = {.r = 32, .g = 32, .b = 32},
      .hidden_colour = {.r = 0, .g = 10, .b = 0},
  });

  engine::use_colour_bands(t, table5_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {.x = 304, .y = 0, .bytes_per_plane = 3, .rows = 34};
  graphics.flipper_frames =
      gfx::lower_flipper_frames({.x = 76, .y = 358, .bytes_per_plane = 15, .rows = 39},
                                {.x = 164, .y = 358, .bytes_per_plane = 15, .rows = 39});
  // Frames 3 and 7 replace two generated lower flipper frames with wider ones of 16 bytes a plane,
  // frame 3 also starting 4 pixels further left.
  graphics.flipper_frames[3] = {.x = 72, .y = 358, .bytes_per_plane = 16, .rows = 39};
  graphics.flipper_frames[7] = {.x = 164, .y = 358, .bytes_per_plane = 16, .rows = 39};
  // The list is cleared first, so only the ranges filled below and the standard upper lamps use
  // palette entries; lamps 53 to 58 take mode 1, the others mode 0.
  graphics.palette_lamps = {};
  gfx::fill_palette_lamps(graphics.palette_lamps, 51, 52,
                          {.red_shift = 1, .green_shift = 1, .blue_shift = 0, .mode = 0});
  gfx::fill_palette_lamps(graphics.palette_lamps, 53, 58,
                          {.red_shift = 1, .green_shift = 1, .blue_shift = 0, .mode = 1});
  gfx::fill_palette_lamps(graphics.palette_lamps, 59, 63,
                          {.red_shift = 1, .green_shift = 1, .blue_shift = 0, .mode = 0});
  gfx::fill_palette_lamps(graphics.palette_lamps, 64, 66,
                          {.red_shift = 3, .green_shift = 3, .blue_shift = 1, .mode = 0});
  gfx::fill_standard_upper_lamps(graphics.palette_lamps);
  graphics.score_digits = 6;
  return t;
}

}  // namespace table5
