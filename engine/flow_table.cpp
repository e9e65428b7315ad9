#include "engine/flow_table.h"

#include "engine/rate_sound.h"

namespace engine {
namespace {

constexpr uint16_t kAnyBallsDigit = 0x3FE;  // 1 to 9
constexpr int16_t kFlipperSound = 4;
constexpr LoopBars kNoLoopBars{-1, -1, -1, -1, -1, -1, -1, -1, -1};

// What tables 2 to 7 share against table1.
FlowTable later_table() {
  FlowTable t;
  t.start_message = "PRESS SPACE TO BEGIN";
  t.start_message_row = 160;
  t.drawn_slots = 5;
  t.serve_sound = -1;
  t.serve_sound_at = 2;
  t.isr_guard = false;
  t.handler_bars = HandlerBars::kEntryExit;
  t.plain_frame_wait = false;
  t.sound_masks_interrupts = true;
  t.ball_save = "TRY AGAIN";
  t.game_over_caption = "SCORES";
  t.status_line_clears = false;
  t.demo_caption_row = 180;
  t.initial_ball = {297, 346, 2};
  return t;
}

FlowTable table2() {
  FlowTable t = later_table();
  t.serve = {297, 346, 2};
  t.plunger_limit = 500;
  t.substep_divisor = 6400;
  t.waiting_slow_divisor = 65534;
  t.waiting_fast_divisor = 19000;
  t.handler_bars = HandlerBars::kNone;
  t.ball_save = "TRY AGAIN!";
  t.upper_flipper_frames = true;
  t.loop_bars = kNoLoopBars;
  return t;
}

FlowTable table3() {
  FlowTable t = later_table();
  t.player_block_size = 134;
  t.alternate_marker = AlternateMarker::kTestGame;
  t.start_message_row = 100;
  t.initial_ball = {297, 346, 0};
  t.drawn_slots = 3;
  t.serve = {297, 346, 0};
  t.serve_holds_lane = true;
  t.upper_flipper_frames = true;
  t.bonus_look = {90, 100, "TOTAL BONUS", 90, 110, 50, 80};
  t.plunger_rest_y = 364;
  t.waiting_slow_divisor = 65534;
  t.loop_bars = {0x10, 0x20, -1, -1, 0x31, -1, 0x41, -1, 0x10};
  return t;
}

FlowTable table4() {
  FlowTable t = later_table();
  t.player_block_size = 121;
  t.balls_accepted = kAnyBallsDigit;
  t.alternate_marker = AlternateMarker::kNone;
  t.refusal = "This can only be run through ZOVEDAR.EXE";
  t.joystick = true;
  t.start_message_in_demo = false;
  t.initial_ball = {297, 350, 0};
  t.drained_slots = 2;
  t.extra_gravity_slot = 2;
  t.extra_gravity = 2;
  t.serve = {297, 350, 0};
  t.lane_y = 220;
  t.lane_needs_table_level = true;
  t.plunger_rule = PlungerRule::kHoldAtLimit;
  t.ctrl_pulls = true;
  t.lane_clears_mode = false;
  t.plunger_rest_y = 368;
  t.nudge_block_x = 280;
  t.ball_caption_colour = 'g';
  t.player_caption_colour = 'b';
  t.lamp_refresh = LampRefresh::kSpriteAndPaletteLamps;
  t.debug_push_slots = 2;
  t.speaker_order = SpeakerOrder::kAfterSubstep;
  t.frame_wait = FrameWait::kAnimateFirst;
  t.game_over_flips_pages = true;
  t.game_over_fade_colours = 255;
  t.effect_rate = current_playback_rate;
  t.rate_sound = {1, {{{0x1F, 3, -1000, 9000}}}, kFlipperSound};
  t.loop_bars = {0x10, 0x20, -1, -1, -1, 0x31, 0x41, -1, -1};
  return t;
}

FlowTable table5() {
  FlowTable t = later_table();
  t.player_block_size = 140;
  t.alternate_marker = AlternateMarker::kTestGame;
  t.serve = {298, 351, 2};
  t.serve_sound = 5;
  t.serve_sound_at = 0;
  t.lane_any_of_three = true;
  t.lane_ball_blocks_nudge = true;
  t.lamp_refresh = LampRefresh::kSpriteAndPaletteLamps;
  t.plunger_rest_y = 366;
  t.waiting_slow_divisor = 65534;
  t.ball_save = nullptr;
  t.loop_bars = {0x10, 0x41, -1, -1, 0x31, -1, 0x20, 0x60, 0x10};
  return t;
}

FlowTable table6() {
  FlowTable t = later_table();
  t.player_block_size = 93;
  t.balls_accepted = kAnyBallsDigit;
  t.alternate_marker = AlternateMarker::kNone;
  t.refusal = "This can only be run through ZOVEDAR.EXE";
  t.joystick = true;
  t.start_message_in_demo = false;
  t.serve_sound_at = 0;
  t.plunger_rule = PlungerRule::kHoldAtLimit;
  t.ctrl_pulls = true;
  t.plunger_rest_y = 363;
  t.nudge_cooldown = 10;
  t.nudge_jolt = 10;
  t.demo_slots = 1;
  t.demo_tests_active = false;
  t.demo_stuck_push = false;
  t.lamp_refresh = LampRefresh::kSpriteAndPaletteLamps;
  t.handler_bars = HandlerBars::kNone;
  t.frame_wait = FrameWait::kAnimateFirst;
  t.ball_save = nullptr;
  t.game_over_flips_pages = true;
  t.game_over_fade_colours = 255;
  t.effect_rate = current_playback_rate;
  t.rate_sound = {2, {{{0x07, 1, 2000, 28000}, {0x07, 1, -1000, 4000}}}, kFlipperSound};
  t.loop_bars = kNoLoopBars;
  return t;
}

FlowTable table7() {
  FlowTable t = later_table();
  t.player_block_size = 133;
  t.alternate_marker = AlternateMarker::kTestGame;
  t.serve = {297, 346, 0};
  t.plunger_rest_y = 364;
  t.speaker_order = SpeakerOrder::kAfterSubstep;
  t.lamp_refresh = LampRefresh::kSpriteAndPaletteLamps;
  t.loop_bars = {0x10, 0x20, -1, -1, -1, 0x31, 0x41, -1, -1};
  return t;
}

}  // namespace

FlowTable flow_table_for(int table_number) {
  switch (table_number) {
    case 2: return table2();
    case 3: return table3();
    case 4: return table4();
    case 5: return table5();
    case 6: return table6();
    case 7: return table7();
    default: return FlowTable{};
  }
}

}  // namespace engine
