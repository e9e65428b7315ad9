#include "tables/table7/rows.h"

#include "engine/table_data.h"
#include "table7_data.h"

namespace table7 {

engine::TableProfile rows() {
  engine::TableProfile t{engine::later_flow_rows(), engine::later_effects_rows(), {},
                         gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.player_block_size = 133;
  flow.alternate_marker = engine::AlternateMarker::kTestGame;
  flow.serve = {297, 346, 0};
  flow.plunger_rest_y = 364;
  flow.speaker_order = engine::SpeakerOrder::kAfterSubstep;
  flow.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;
  flow.loop_bars = {0x10, 0x20, -1, -1, -1, 0x31, 0x41, -1, -1};

  engine::EffectsTable& effects = t.effects;
  effects.message = {100, engine::effect_with_pan(11, 0x70), 150, 100, engine::kNoEffect, 150,
                     engine::kNoEffect, 120, engine::kNoEffect};
  effects.ramp_pass_list = {241, 244, 245, 246};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {15, 15, 4, 4, 6, 2, 5, 4, 4, 4};
  physics.kicker_gate = engine::KickerGate::kKickerCooldown;
  physics.wall_sound = 3;
  physics.nudge_sideways = 7;
  // The table's own show_flippers changes these two levels with its glow.
  physics.use_flipper_palette({23, 8, engine::FlipperDacSource::kFixed, 14, {13, 13, 13}, {0, 0, 2}});

  engine::use_colour_bands(t, table7_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.flipper_frames = gfx::lower_flipper_frames({72, 358, 16, 39}, {160, 358, 16, 39});
  graphics.palette_lamps = {};
  gfx::fill_later_lower_lamps(graphics.palette_lamps);
  gfx::fill_standard_upper_lamps(graphics.palette_lamps);
  return t;
}

}  // namespace table7
