/*
 * Builds table7's fixed engine settings. It starts from the engine's shared later rows and
 * overrides single flow, effects, physics and graphics fields. make_profile passes the result to
 * bind_rules.
 */
#include "tables/table7/rows.h"

#include "engine/shared_rows.h"
#include "engine/table_data.h"
#include "table7_data.h"

namespace table7 {

engine::TableProfile rows() {
  engine::TableProfile t{
      engine::later_flow_rows(), engine::later_effects_rows(), {}, gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.launch.alternate_marker = engine::AlternateMarker::kTestGame;
  flow.loop.bars = engine::kAnimateAfterBallsBars;
  // The ball is served still at (297, 346), and the plunger rests at y 364.
  flow.serve.spot = {.x = 297, .y = 346, .vx = 0};
  flow.plunger.rest_y = 364;
  flow.interrupts.speaker_order = engine::SpeakerOrder::kAfterSubstep;
  flow.players.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;

  engine::EffectsTable& effects = t.effects;
  effects.message = engine::kSilentMessages;
  effects.message.break_up_sound = engine::effect_with_pan(table7_data::kBreakUpSound, 0x70);
  // The ramp exits and the three ramp switches are listed together here.
  effects.ramp_pass_list = {table7_data::kRampExitsTrigger, table7_data::kAxeRampTrigger,
                            table7_data::kSpiderRampTrigger, table7_data::kWispRampTrigger};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {15, 15, 4, 4, 6, 2, 5, 4, 4, 4};
  physics.kicker_gate = engine::KickerGate::kKickerCooldown;
  physics.wall_sound = table7_data::kWallSound;
  physics.nudge_sideways = 7;
  // The table's own show_flippers changes these two levels with its glow.
  physics.use_flipper_palette({
      .shown_level = 23,
      .hidden_level = 8,
      .source = engine::FlipperDacSource::kFixed,
      .shown_from_level = 14,
      .shown_colour = {.r = 13, .g = 13, .b = 13},
      .hidden_colour = {.r = 0, .g = 0, .b = 2},
  });

  engine::use_colour_bands(t, table7_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  // Left flipper at x 72, right at x 160, both from y 358. Each is 39 rows, and 16 bytes per plane
  // make 64 pixels wide.
  graphics.flipper_frames =
      gfx::lower_flipper_frames({.x = 72, .y = 358, .bytes_per_plane = 16, .rows = 39},
                                {.x = 160, .y = 358, .bytes_per_plane = 16, .rows = 39});
  // The list is cleared first, so it holds only the lamps the two fills add.
  graphics.palette_lamps = {};
  gfx::fill_later_lower_lamps(graphics.palette_lamps);
  gfx::fill_standard_upper_lamps(graphics.palette_lamps);
  return t;
}

}  // namespace table7
