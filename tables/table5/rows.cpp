#include "tables/table5/rows.h"

#include "engine/table_data.h"
#include "table5_data.h"

namespace table5 {

engine::TableProfile rows() {
  engine::TableProfile t{engine::later_flow_rows(), engine::later_effects_rows(), {},
                         gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.player_block_size = 140;
  flow.alternate_marker = engine::AlternateMarker::kTestGame;
  flow.serve = {298, 351, 2};
  flow.serve_sound = 5;
  flow.serve_sound_at = 0;
  flow.lane_any_of_three = true;
  flow.lane_ball_blocks_nudge = true;
  flow.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;
  flow.plunger_rest_y = 366;
  flow.waiting_slow_divisor = 65534;
  flow.ball_save = nullptr;
  flow.loop_bars = {0x10, 0x41, -1, -1, 0x31, -1, 0x20, 0x60, 0x10};

  engine::EffectsTable& effects = t.effects;
  effects.ramp_pass_list = {241, 244, 245, 246};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {17, 17, 9, 3, 5, 2, 3, 4, 4, 3};
  physics.x_below_one_becomes = 0;
  physics.flipper_shape_shift = {0, 5};
  physics.use_flipper_palette({32, 8, engine::FlipperDacSource::kFixed, 32, {32, 32, 32}, {0, 10, 0}});

  engine::use_colour_bands(t, table5_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {304, 0, 3, 34};
  graphics.flipper_frames = gfx::lower_flipper_frames({76, 358, 15, 39}, {164, 358, 15, 39});
  graphics.flipper_frames[3] = {72, 358, 16, 39};
  graphics.flipper_frames[7] = {164, 358, 16, 39};
  graphics.palette_lamps = {};
  gfx::fill_palette_lamps(graphics.palette_lamps, 51, 52, {1, 1, 0, 0});
  gfx::fill_palette_lamps(graphics.palette_lamps, 53, 58, {1, 1, 0, 1});
  gfx::fill_palette_lamps(graphics.palette_lamps, 59, 63, {1, 1, 0, 0});
  gfx::fill_palette_lamps(graphics.palette_lamps, 64, 66, {3, 3, 1, 0});
  gfx::fill_standard_upper_lamps(graphics.palette_lamps);
  graphics.score_digits = 6;
  return t;
}

}  // namespace table5
