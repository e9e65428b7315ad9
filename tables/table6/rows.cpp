#include "tables/table6/rows.h"

#include "engine/rate_sound.h"
#include "engine/table_data.h"
#include "table6_data.h"

namespace table6 {

engine::TableProfile rows() {
  engine::TableProfile t{engine::later_flow_rows(), engine::later_effects_rows(), {},
                         gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.player_block_size = 93;
  flow.balls_accepted = engine::kAnyBallsDigit;
  flow.alternate_marker = engine::AlternateMarker::kNone;
  flow.refusal = "This can only be run through ZOVEDAR.EXE";
  flow.joystick = true;
  flow.start_message_in_demo = false;
  flow.serve_sound_at = 0;
  flow.plunger_rule = engine::PlungerRule::kHoldAtLimit;
  flow.ctrl_pulls = true;
  flow.plunger_rest_y = 363;
  flow.nudge_cooldown = 10;
  flow.nudge_jolt = 10;
  flow.demo_slots = 1;
  flow.demo_tests_active = false;
  flow.demo_stuck_push = false;
  flow.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;
  flow.handler_bars = engine::HandlerBars::kNone;
  flow.frame_wait = engine::FrameWait::kAnimateFirst;
  flow.ball_save = nullptr;
  flow.game_over_flips_pages = true;
  flow.game_over_fade_colours = 255;
  flow.effect_rate = engine::current_playback_rate;
  flow.rate_sound = {2, {{{0x07, 1, 2000, 28000}, {0x07, 1, -1000, 4000}}}, engine::kFlipperSound};
  flow.loop_bars = engine::kNoLoopBars;

  engine::EffectsTable& effects = t.effects;
  effects.menu_param_editor = false;
  effects.menu_screenshot = false;
  effects.menu_timing_bars = false;
  effects.game_over_screen_in_demo = true;
  effects.demo_caption_replaces_messages = true;
  effects.message = {100, engine::kNoEffect, 150, 100, engine::kNoEffect, 150, engine::kNoEffect,
                     120, engine::kNoEffect};

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {16, 16, 6, 2, 4, 1, 3, 4, 4, 4};
  physics.x_below_one_becomes = 0;
  physics.nudge_with_flipper_keys = false;
  physics.use_flipper_palette({32, 13, engine::FlipperDacSource::kPaletteEntry, 14, {}, {}, 24, 106});

  engine::use_colour_bands(t, table6_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {300, 0, 3, 37};
  graphics.flipper_frames = gfx::lower_flipper_frames({72, 358, 16, 39}, {156, 358, 16, 39});
  graphics.flipper_limit = {20, 50};
  graphics.palette_lamps = {};
  gfx::PaletteLampTable& lamps = graphics.palette_lamps;
  gfx::fill_later_lower_lamps(lamps);
  gfx::fill_palette_lamps(lamps, 67, 67, {0, 0, 0, 1});
  gfx::fill_palette_lamps(lamps, 68, 68, {1, 1, 1, 1});
  gfx::fill_palette_lamps(lamps, 69, 69, {1, 0, 0, 1});
  gfx::fill_palette_lamps(lamps, 70, 70, {2, 1, 1, 1});
  gfx::fill_palette_lamps(lamps, 71, 71, {0, 1, 1, 1});
  gfx::fill_palette_lamps(lamps, 72, 72, {1, 2, 2, 1});
  gfx::fill_palette_lamps(lamps, 73, 73, {2, 1, 0, 1});
  gfx::fill_palette_lamps(lamps, 74, 74, {3, 2, 1, 1});
  gfx::fill_palette_lamps(lamps, 75, 79, {2, 2, 0, 0});
  gfx::fill_palette_lamps(lamps, 80, 82, {0, 1, 2, 1});
  graphics.score_digits = 6;
  return t;
}

}  // namespace table6
