#include "tables/table4/rows.h"

#include "engine/rate_sound.h"
#include "engine/table_data.h"
#include "table4_data.h"

namespace table4 {

engine::TableProfile rows() {
  engine::TableProfile t{engine::later_flow_rows(), engine::later_effects_rows(), {},
                         gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.player_block_size = 121;
  flow.balls_accepted = engine::kAnyBallsDigit;
  flow.alternate_marker = engine::AlternateMarker::kNone;
  flow.refusal = "This can only be run through ZOVEDAR.EXE";
  flow.joystick = true;
  flow.start_message_in_demo = false;
  flow.initial_ball = {297, 350, 0};
  flow.drained_slots = 2;
  flow.extra_gravity_slot = 2;
  flow.extra_gravity = 2;
  flow.serve = {297, 350, 0};
  flow.lane_y = 220;
  flow.lane_needs_table_level = true;
  flow.plunger_rule = engine::PlungerRule::kHoldAtLimit;
  flow.ctrl_pulls = true;
  flow.lane_clears_mode = false;
  flow.plunger_rest_y = 368;
  flow.nudge_block_x = 280;
  flow.ball_caption_colour = 'g';
  flow.player_caption_colour = 'b';
  flow.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;
  flow.debug_push_slots = 2;
  flow.speaker_order = engine::SpeakerOrder::kAfterSubstep;
  flow.frame_wait = engine::FrameWait::kAnimateFirst;
  flow.game_over_flips_pages = true;
  flow.game_over_fade_colours = 255;
  flow.effect_rate = engine::current_playback_rate;
  flow.rate_sound = {1, {{{0x1F, 3, -1000, 9000}}}, engine::kFlipperSound};
  flow.loop_bars = {0x10, 0x20, -1, -1, -1, 0x31, 0x41, -1, -1};

  engine::EffectsTable& effects = t.effects;
  effects.message = {200, engine::effect_with_pan(11, 0x70), 200, 100, engine::kNoEffect, 150,
                     engine::kNoEffect, 120, engine::kNoEffect};
  effects.ramp_pass_list = {241, 249};
  effects.cooldown_free_colour = 254;

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {17, 17, 4, 4, 5, 2, 4, 3, 3, 4};
  physics.kicker_gate = engine::KickerGate::kKickerCooldown;
  physics.wall_sound = 3;
  physics.ball_pair_sound = 12;
  physics.nudge_with_flipper_keys = false;
  physics.nudge_exempt_slot = 2;  // the captive ball
  physics.collide_restitution = 45;
  physics.flipper_shape_shift = {320 + 1, 320 + 6};
  physics.use_flipper_palette({23, 8, engine::FlipperDacSource::kPaletteEntry, 14, {}, {}, 25, 94});

  engine::use_colour_bands(t, table4_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {304, 0, 3, 32};
  graphics.plunger_limit = {5, 100};
  graphics.blit_cap = {25, 150};
  graphics.flipper_frames = gfx::lower_flipper_frames({76, 358, 16, 39}, {164, 358, 16, 39});
  graphics.flipper_limit = {20, 100};
  graphics.ball_fixed_size = true;
  graphics.bright_rule = gfx::BrightRule::kEntryBytes;
  graphics.palette_lamp_colours = 0xB0;
  graphics.palette_lamps = {};
  gfx::fill_palette_lamps(graphics.palette_lamps, 51, 66, {1, 1, 0, 1});
  graphics.score_digits = 8;
  return t;
}

}  // namespace table4
