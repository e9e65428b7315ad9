/*
 * Builds table4's engine profile from the later tables' shared flow, effects and graphics rows,
 * with an empty physics row. It then overwrites only the fields where table4 differs and returns
 * the whole TableProfile by value, so each call builds a fresh one.
 */
#include "tables/table4/rows.h"

#include "engine/rate_sound.h"
#include "engine/shared_rows.h"
#include "engine/table_data.h"
#include "table4_data.h"

namespace table4 {

engine::TableProfile rows() {
  engine::TableProfile t{
      engine::later_flow_rows(), engine::later_effects_rows(), {}, gfx::later_graphics_rows()};

  engine::FlowTable& flow = t.flow;
  flow.launch.balls_accepted = engine::kAnyBallsDigit;
  flow.launch.alternate_marker = engine::AlternateMarker::kNone;
  flow.launch.refusal = "This can only be run through ZOVEDAR.EXE";
  flow.start_up.joystick = true;
  flow.start_up.start_message_in_demo = false;
  // The same spot as serve.spot below; the physics tests serve from (297, 350) and check that a
  // ball fits there.
  flow.start_up.initial_ball = {.x = 297, .y = 350, .vx = 0};
  // Ball slot 2 is the captive ball, as nudge_exempt_slot notes. It gets 2 more gravity, which the
  // captive-ball test copies by adding 2 to its vy each frame while vy is at most 320.
  flow.loop.extra_gravity_slot = 2;
  flow.loop.extra_gravity = 2;
  flow.loop.debug_push_slots = 2;
  flow.loop.bars = engine::kAnimateAfterBallsBars;
  flow.serve.drained_slots = 2;
  flow.serve.spot = {.x = 297, .y = 350, .vx = 0};
  // The test harness marks the plunger lane from x 290 below row 220, in line with this lane_y.
  flow.plunger.lane_y = 220;
  flow.plunger.lane_needs_table_level = true;
  flow.plunger.rule = engine::PlungerRule::kHoldAtLimit;
  flow.plunger.ctrl_pulls = true;
  flow.plunger.lane_clears_mode = false;
  flow.plunger.rest_y = 368;
  flow.nudge.block_x = 280;
  flow.interrupts.speaker_order = engine::SpeakerOrder::kAfterSubstep;
  flow.interrupts.frame_wait = engine::FrameWait::kAnimateFirst;
  flow.sound.effect_rate = engine::current_playback_rate;
  // One sweep with step -1000 toward limit 9000; the flipper sound is dropped while it runs.
  flow.sound.rate_sound = {
      .sweeps = 1,
      .sweep = {{{.mask = 0x1F, .phase = 3, .step = -1000, .limit = 9000}}},
      .dropped_during_sweep = engine::kFlipperSound,
  };
  flow.players.ball_caption_colour = 'g';
  flow.players.player_caption_colour = 'b';
  flow.players.lamp_refresh = engine::LampRefresh::kSpriteAndPaletteLamps;
  flow.game_over.flips_pages = true;
  flow.game_over.fade_colours = 255;

  engine::EffectsTable& effects = t.effects;
  effects.message = engine::kSilentMessages;
  effects.message.break_up_start = 200;
  effects.message.break_up_sound = engine::effect_with_pan(table4_data::kBreakUpSound, 0x70);
  effects.message.hold_fade_start = 200;
  // 241 is the engine's ramp exit, which table4's picture leaves out (checks.desc forbids it).
  effects.ramp_pass_list = {241, table4_data::kTimerShotTrigger};
  effects.cooldown_free_colour = table4_data::kGateLeftTrigger;

  engine::PhysicsTable& physics = t.physics;
  physics.default_params = {17, 17, 4, 4, 5, 2, 4, 3, 3, 4};
  physics.kicker_gate = engine::KickerGate::kKickerCooldown;
  physics.wall_sound = table4_data::kWallSound;
  physics.ball_pair_sound = table4_data::kBallPairSound;
  physics.nudge_with_flipper_keys = false;
  physics.nudge_exempt_slot = 2;  // the captive ball
  physics.collide_restitution = 45;
  physics.flipper_shape_shift = {320 + 1, 320 + 6};
  // Entry 94 is the floor colour round the flippers (the layout test checks picture pixels there),
  // so a hidden flipper shows as floor.
  physics.use_flipper_palette({
      .shown_level = 23,
      .hidden_level = 8,
      .source = engine::FlipperDacSource::kPaletteEntry,
      .shown_from_level = 14,
      .shown_entry = 25,
      .hidden_entry = 94,
  });

  engine::use_colour_bands(t, table4_data::colour_bands);

  gfx::GraphicsTable& graphics = t.graphics;
  // The layout test checks this box's x, width and rows against the plunger sprite, and the
  // flipper boxes below against the eight flipper frames.
  graphics.plunger = {.x = 304, .y = 0, .bytes_per_plane = 3, .rows = 32};
  graphics.plunger_limit = {.bytes_per_plane = 5, .rows = 100};
  graphics.blit_cap = {.bytes_per_plane = 25, .rows = 150};
  graphics.flipper_frames =
      gfx::lower_flipper_frames({.x = 76, .y = 358, .bytes_per_plane = 16, .rows = 39},
                                {.x = 164, .y = 358, .bytes_per_plane = 16, .rows = 39});
  graphics.flipper_limit = {.bytes_per_plane = 20, .rows = 100};
  graphics.ball_fixed_size = true;
  graphics.bright_rule = gfx::BrightRule::kEntryBytes;
  // Sixteen palette lamps, 51 to 66, drive DAC entries 0xB0 to 0xBF (176 to 191), one colour for
  // each ramp-counter disc.
  graphics.palette_lamp_colours = 0xB0;
  graphics.palette_lamps = {};
  gfx::fill_palette_lamps(graphics.palette_lamps, 51, 66,
                          {.red_shift = 1, .green_shift = 1, .blue_shift = 0, .mode = 1});
  graphics.score_digits = 8;
  return t;
}

}  // namespace table4
