#include "tables/table3/rows.h"

#include "engine/table_data.h"
#include "table3_data.h"

namespace table3 {

engine::TableProfile rows() {
  engine::TableProfile t{engine::later_flow_rows(), engine::later_effects_rows(), {},
                         gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.player_block_size = 134;
  flow.alternate_marker = engine::AlternateMarker::kTestGame;
  flow.start_message_row = 100;
  flow.initial_ball = {297, 346, 0};
  flow.drawn_slots = 3;
  flow.serve = {297, 346, 0};
  flow.serve_holds_lane = true;
  flow.upper_flipper_frames = true;
  flow.bonus_look = {90, 100, "TOTAL BONUS", 90, 110, 50, 80};
  flow.plunger_rest_y = 364;
  flow.waiting_slow_divisor = 65534;
  flow.loop_bars = {0x10, 0x20, -1, -1, 0x31, -1, 0x41, -1, 0x10};

  engine::EffectsTable& effects = t.effects;
  effects.quit_prompt_row = 100;
  effects.message = {200, 13, 300, 200, 14, 200, 13, 220, 14};
  effects.ramp_pass_list = {241, 242, 243};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {17, 17, 7, 4, 5, 3, 4, 3, 3, 3};
  physics.slots_moved = 3;
  physics.kicker_gate = engine::KickerGate::kKickerCooldown;
  physics.flipper_shape_shift = {-3 * 320, -3 * 320};
  physics.use_flipper_palette({23, 8, engine::FlipperDacSource::kFixed, 14, {32, 32, 32}, {0, 0, 8}});

  engine::use_colour_bands(t, table3_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {304, 0, 1, 36};
  graphics.flipper_frame_count = 12;
  graphics.flipper_frames = gfx::lower_flipper_frames({72, 354, 16, 39}, {160, 354, 15, 39});
  graphics.flipper_frames[0] = {76, 354, 15, 39};
  graphics.flipper_frames[7] = {160, 354, 16, 39};
  graphics.flipper_frames[8] = graphics.flipper_frames[9] = {244, 208, 9, 28};
  graphics.flipper_frames[10] = graphics.flipper_frames[11] = {244, 209, 9, 26};
  graphics.palette_lamps = {};  // its LampTable ends after lamp 50
  return t;
}

}  // namespace table3
