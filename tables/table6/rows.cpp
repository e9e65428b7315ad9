/*
 * Sets table6's values over the engine's defaults for later tables: launch, plunger, nudge, demo,
 * sound sweeps, physics, flipper palette, colour bands, and where the plunger, flippers, palette
 * lamps and score are drawn. The result has no rules bound; make_profile adds them.
 */
#include "tables/table6/rows.h"

#include "engine/rate_sound.h"
#include "engine/shared_rows.h"
#include "engine/table_data.h"
#include "table6_data.h"

namespace table6 {

engine::TableProfile rows() {
  engine::TableProfile t{
      engine::later_flow_rows(), engine::later_effects_rows(), {}, gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.launch.balls_accepted = engine::kAnyBallsDigit;
  flow.launch.alternate_marker = engine::AlternateMarker::kNone;
  flow.launch.refusal = "This can only be run through ZOVEDAR.EXE";
  flow.start_up.joystick = true;
  flow.start_up.start_message_in_demo = false;
  flow.loop.bars = engine::kNoLoopBars;
  flow.serve.sound_at = 0;
  // The plunger is held at its limit, Ctrl also pulls it, and it rests at y 363.
  flow.plunger.rule = engine::PlungerRule::kHoldAtLimit;
  flow.plunger.ctrl_pulls = true;
  flow.plunger.rest_y = 363;
  flow.nudge.cooldown = 10;
  flow.nudge.jolt = 10;
  flow.demo.slots = 1;
  flow.demo.tests_active = false;
  flow.demo.stuck_push = false;
  flow.interrupts.handler_bars = engine::HandlerBars::kNone;
  flow.interrupts.frame_wait = engine::FrameWait::kAnimateFirst;
  flow.sound.effect_rate = engine::current_playback_rate;
  // Sets up two sweeps: one steps the rate up by 2000 to 28000, the other down by 1000 to 4000. A
  // rise started at 10000 reaches 28000 in 9 steps.
  flow.sound.rate_sound = {
      .sweeps = 2,
      .sweep = {{{.mask = 0x07, .phase = 1, .step = 2000, .limit = 28000},
                 {.mask = 0x07, .phase = 1, .step = -1000, .limit = 4000}}},
      .dropped_during_sweep = engine::kFlipperSound,
  };
  // No ball save, matching the end-of-ball rows in ball_end.cpp.
  flow.ball_end.ball_save = nullptr;
  flow.players.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;
  flow.game_over.flips_pages = true;
  flow.game_over.fade_colours = 255;

  engine::EffectsTable& effects = t.effects;
  effects.menu_param_editor = false;
  effects.menu_screenshot = false;
  effects.menu_timing_bars = false;
  effects.game_over_screen_in_demo = true;
  effects.demo_caption_replaces_messages = true;
  effects.message = engine::kSilentMessages;

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {16, 16, 6, 2, 4, 1, 3, 4, 4, 4};
  physics.x_below_one_becomes = 0;
  physics.nudge_with_flipper_keys = false;
  physics.use_flipper_palette({
      .shown_level = 32,
      .hidden_level = 13,
      .source = engine::FlipperDacSource::kPaletteEntry,
      .shown_from_level = 14,
      .shown_entry = 24,
      .hidden_entry = 106,
  });

  engine::use_colour_bands(t, table6_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  graphics.plunger = {.x = 300, .y = 0, .bytes_per_plane = 3, .rows = 37};
  // The two lower flipper images are 16 bytes per plane and 39 rows, at row 358, with x 72 and x
  // 156.
  graphics.flipper_frames =
      gfx::lower_flipper_frames({.x = 72, .y = 358, .bytes_per_plane = 16, .rows = 39},
                                {.x = 156, .y = 358, .bytes_per_plane = 16, .rows = 39});
  graphics.flipper_limit = {.bytes_per_plane = 20, .rows = 50};
  // Cleared first so that only the fills below define the palette lamps.
  graphics.palette_lamps = {};
  gfx::PaletteLampTable& lamps = graphics.palette_lamps;
  gfx::fill_later_lower_lamps(lamps);
  // Lamps 67 to 82, the same numbers the attract table animates, each get their colour shifts and
  // mode here; 75 to 79 and 80 to 82 share one setting each.
  gfx::fill_palette_lamps(lamps, 67, 67,
                          {.red_shift = 0, .green_shift = 0, .blue_shift = 0, .mode = 1});
  gfx::fill_palette_lamps(lamps, 68, 68,
                          {.red_shift = 1, .green_shift = 1, .blue_shift = 1, .mode = 1});
  gfx::fill_palette_lamps(lamps, 69, 69,
                          {.red_shift = 1, .green_shift = 0, .blue_shift = 0, .mode = 1});
  gfx::fill_palette_lamps(lamps, 70, 70,
                          {.red_shift = 2, .green_shift = 1, .blue_shift = 1, .mode = 1});
  gfx::fill_palette_lamps(lamps, 71, 71,
                          {.red_shift = 0, .green_shift = 1, .blue_shift = 1, .mode = 1});
  gfx::fill_palette_lamps(lamps, 72, 72,
                          {.red_shift = 1, .green_shift = 2, .blue_shift = 2, .mode = 1});
  gfx::fill_palette_lamps(lamps, 73, 73,
                          {.red_shift = 2, .green_shift = 1, .blue_shift = 0, .mode = 1});
  gfx::fill_palette_lamps(lamps, 74, 74,
                          {.red_shift = 3, .green_shift = 2, .blue_shift = 1, .mode = 1});
  gfx::fill_palette_lamps(lamps, 75, 79,
                          {.red_shift = 2, .green_shift = 2, .blue_shift = 0, .mode = 0});
  gfx::fill_palette_lamps(lamps, 80, 82,
                          {.red_shift = 0, .green_shift = 1, .blue_shift = 2, .mode = 1});
  // The score shows 6 digits.
  graphics.score_digits = 6;
  return t;
}

}  // namespace table6
