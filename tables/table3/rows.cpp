/*
 * Builds table3's engine profile from the engine's later flow, effects and graphics rows with
 * default physics. It then overrides the values this table sets itself and returns the profile by
 * value.
 */
#include "tables/table3/rows.h"

#include "engine/table_data.h"
#include "table3_data.h"

namespace table3 {

engine::TableProfile rows() {
  engine::TableProfile t{
      engine::later_flow_rows(), engine::later_effects_rows(), {}, gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.launch.alternate_marker = engine::AlternateMarker::kTestGame;
  flow.start_up.start_message_row = 100;
  // The first ball and every served ball start at (297, 346), the lane place the layout test
  // checks a ball fits.
  flow.start_up.initial_ball = {.x = 297, .y = 346, .vx = 0};
  flow.loop.drawn_slots = 3;
  flow.loop.upper_flipper_frames = true;
  flow.loop.bars = {
      .before_restore = 0x10,
      .after_lamps = 0x20,
      .before_ball_save = -1,
      .before_ball_draw = -1,
      .after_balls = 0x31,
      .before_animate = -1,
      .after_animate = 0x41,
      .before_frame_wait = -1,
      .after_frame_wait = 0x10,
  };
  flow.serve.spot = {.x = 297, .y = 346, .vx = 0};
  flow.serve.holds_lane = true;
  flow.plunger.rest_y = 364;
  flow.interrupts.waiting_slow_divisor = 65534;
  flow.ball_end.bonus_look = {
      .line_row = 90,
      .line_fade_frame = 100,
      .total_caption = "TOTAL BONUS",
      .total_row = 90,
      .number_row = 110,
      .step_frames = 50,
      .end_frames = 80,
  };

  engine::EffectsTable& effects = t.effects;
  effects.quit_prompt_row = 100;
  effects.message = {
      .break_up_start = 200,
      .hold_fade_start = 300,
      .slide_start = 200,
      .fountain_start = 200,
      .rise_start = 220,
  };
  effects.ramp_pass_list = {table3_data::kRampExitLeftTrigger, table3_data::kRampGuardTrigger,
                            table3_data::kRampMadeTrigger};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {17, 17, 7, 4, 5, 3, 4, 3, 3, 3};
  physics.slots_moved = 3;
  physics.kicker_gate = engine::KickerGate::kKickerCooldown;
  // The picture is 320 pixels wide, so -3 * 320 writes each lower flipper's shape three rows above
  // its listed offsets.
  physics.flipper_shape_shift = {-3 * 320, -3 * 320};
  // The compiled palette lists mark a shown colour with a level of 14 or more and a hidden one
  // with 8, as the layout test reads them.
  physics.use_flipper_palette({
      .shown_level = 23,
      .hidden_level = 8,
      .source = engine::FlipperDacSource::kFixed,
      .shown_from_level = 14,
      .shown_colour = {.r = 32, .g = 32, .b = 32},
      .hidden_colour = {.r = 0, .g = 0, .b = 8},
  });

  engine::use_colour_bands(t, table3_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {.x = 304, .y = 0, .bytes_per_plane = 1, .rows = 36};
  graphics.flipper_frame_count = 12;
  // Frames 0-7 stand on row 354 with the lower flippers; 0 and 7 get their own boxes. Frames 8-11
  // stand at x 244, where the upper-right shapes lie, two frames to each box.
  graphics.flipper_frames =
      gfx::lower_flipper_frames({.x = 72, .y = 354, .bytes_per_plane = 16, .rows = 39},
                                {.x = 160, .y = 354, .bytes_per_plane = 15, .rows = 39});
  graphics.flipper_frames[0] = {.x = 76, .y = 354, .bytes_per_plane = 15, .rows = 39};
  graphics.flipper_frames[7] = {.x = 160, .y = 354, .bytes_per_plane = 16, .rows = 39};
  graphics.flipper_frames[8] =
      graphics.flipper_frames[9] = {.x = 244, .y = 208, .bytes_per_plane = 9, .rows = 28};
  graphics.flipper_frames[10] =
      graphics.flipper_frames[11] = {.x = 244, .y = 209, .bytes_per_plane = 9, .rows = 26};
  graphics.palette_lamps = {};  // its LampTable ends after lamp 50
  return t;
}

}  // namespace table3
