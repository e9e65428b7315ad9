#include "tables/table2/rows.h"

#include "engine/table_data.h"
#include "table2_data.h"

namespace table2 {

engine::TableProfile rows() {
  engine::TableProfile t{engine::later_flow_rows(), engine::later_effects_rows(), {},
                         gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.serve = {297, 346, 2};
  flow.plunger_limit = 500;
  flow.substep_divisor = 6400;
  flow.waiting_slow_divisor = 65534;
  flow.waiting_fast_divisor = 19000;
  flow.handler_bars = engine::HandlerBars::kNone;
  flow.ball_save = "TRY AGAIN!";
  flow.upper_flipper_frames = true;
  flow.loop_bars = engine::kNoLoopBars;

  engine::EffectsTable& effects = t.effects;
  effects.menu_timing_bars = false;
  effects.game_over_screen_in_demo = true;
  effects.demo_caption_replaces_messages = true;
  effects.ramp_pass_list = {241, 247, 248};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {16, 16, 3, 3, 6, 2, 3, 4, 4, 4};
  physics.x_step_cap = 3;
  physics.x_below_one_becomes = 0;
  physics.use_flipper_palette({23, 7, engine::FlipperDacSource::kFixed, 11, {16, 16, 16}, {0, 0, 7}});

  engine::use_colour_bands(t, table2_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.flipper_frame_count = 12;
  graphics.flipper_frames = gfx::lower_flipper_frames({72, 358, 16, 39}, {160, 358, 15, 39});
  graphics.flipper_frames[8] = {232, 89, 12, 32};
  graphics.flipper_frames[9] = {232, 87, 12, 34};
  graphics.flipper_frames[10] = {232, 88, 12, 33};
  graphics.flipper_frames[11] = {232, 88, 12, 33};
  graphics.palette_lamps = {};
  gfx::fill_later_lower_lamps(graphics.palette_lamps);
  gfx::fill_standard_upper_lamps(graphics.palette_lamps);
  return t;
}

}  // namespace table2
