// How table programs differ in start-up, the main loop, the interrupt handlers and frame waits,
// sound, and the end of ball: data and hooks one table program states, in one row struct per
// concern. A default-constructed FlowTable holds the standard rows; each table builds its own
// from them (or from the later tables' rows) and adds its hooks and data (speaker lists, player
// block, bonus lines).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/context.h"

namespace engine {

constexpr int kEffects = 25;
constexpr uint16_t kSpeakerListEnd = 0xFFFF;

// The 25 PC-speaker divisor lists: one run of divisors per effect, ended by 0xFFFF; a list
// without its own end runs on into the next stored one.
struct SpeakerLists {
  std::span<const uint16_t> divisors{};
  std::array<uint16_t, kEffects> starts{};  // index of each effect's first divisor
};

// What the two characters of the alternate marker do.
enum class AlternateMarker : uint8_t {
  kNone,         // refused like any other tail without the format marker
  kNormalParse,  // players 1-4 required, then the normal parse (no driver: its address breaks)
  kTestGame,     // players 1-4, nine balls, sound effects on the speaker, nothing else read
};

enum class PlungerRule : uint8_t {
  kReleaseAboveLimit,  // a pull above the limit fires although the key is still held
  kHoldAtLimit,        // the pull stops growing above the limit and fires on release
};

// When the timer handler steps the speaker in substep mode.
enum class SpeakerOrder : uint8_t { kBeforeSubstep, kAfterSubstep };

// Border colours the timer handler shows with the timing bars on.
enum class HandlerBars : uint8_t {
  kFull,       // 1 at entry, 0x10 / 0x20 around the waiting-mode retrace, 0 at exit
  kEntryExit,  // 1 at entry, 0 only on the ticks not passed on
  kNone,
};

enum class FrameWait : uint8_t {
  kRetraceOrReady,  // wait for the retrace to begin (or the ready mark), then animate
  kAnimateFirst,    // animate, then wait for the retrace to begin and to end
};

// Border colours of the main loop's timing bars, -1 where a table sets none.
struct LoopBars {
  int16_t before_restore = 0x50;
  int16_t after_lamps = 0x60;
  int16_t before_ball_save = 0x60;
  int16_t before_ball_draw = 0xA6;
  int16_t after_balls = -1;
  int16_t before_animate = 0x26;
  int16_t after_animate = 0x40;
  int16_t before_frame_wait = -1;
  int16_t after_frame_wait = -1;
};

struct BallSpot {
  int16_t x = 297;
  int16_t y = 346;
  int16_t vx = 2;
};

// One end-of-ball bonus line: a count shown in its caption, paid value x count.
struct BonusLine {
  uint16_t& (*count)(Engine&) = nullptr;
  const char* caption = "";
  uint8_t count_at = 0;  // index of the tens character in the caption
  uint32_t value = 0;
};

// A timed mode's running total paid at the end of the ball.
struct ModeTotal {
  uint32_t& (*total)(Engine&) = nullptr;
  const char* caption = "";
};

// One rate sweep: its counter counts the frames from its start; on each count whose bits under
// `mask` equal `phase` the rate moves by `step`, and a rate at or past `limit` ends the sweep.
struct RateSweepRow {
  uint8_t mask = 0;
  uint8_t phase = 0;
  int16_t step = 0;
  uint16_t limit = 0;
};

struct RateSoundRow {
  uint8_t sweeps = 0;  // sweeps the table runs (0: none)
  std::array<RateSweepRow, 2> sweep{};
  int16_t dropped_during_sweep = -1;  // a waiting request for this effect is dropped unplayed
};

// How the player change marks the incoming player's lamps to be drawn again.
enum class LampRefresh : uint8_t {
  kShownLamps,             // every lamp in state 5 becomes 1, in state 6 becomes 2
  kSpriteAndPaletteLamps,  // so the sprite lamps 1-50; palette lamps 1 become FDh, 2 FEh
};

// How the engine's bonus count shows its lines and its multiplier steps (view rows, frames).
struct BonusLook {
  int16_t line_row = 140;
  int16_t line_fade_frame = 0;                   // message frame set after a line is shown, 0 none
  const char* total_caption = "TOTAL BONUS X ";  // the step's digit replaces a last blank
  int16_t total_row = 120;
  int16_t number_row = 160;
  uint16_t step_frames = 40;
  uint16_t end_frames = 180;
};

// The command tail: the balls digits and marker accepted, the refusal of any other.
struct LaunchRows {
  uint16_t balls_accepted = 1u << 3 | 1u << 5;  // bit d set: balls digit d accepted
  AlternateMarker alternate_marker = AlternateMarker::kNormalParse;
  const char* refusal = "This can only be run through ZANTOR.EXE";
};

// Start-up and the attract scroll.
struct StartUpRows {
  const char* start_message = "PRESS SPACE BAR TO START";
  int16_t start_message_row = 185;
  bool start_message_in_demo = true;
  BallSpot initial_ball{297, 346, 0};
  // A joystick on the game port: probed after the video mode is saved, read first in every
  // frame, switched off by F10 (table4, table6).
  bool joystick = false;
  Hook hook = nullptr;                 // after the flippers are shown (table1's flashes)
  Hook attract_hook = nullptr;         // each attract frame
  Hook after_start_message = nullptr;  // before the main loop
  std::span<const uint8_t> attract_lamps{};
  std::span<const uint8_t> picture{};  // the 320 x 400 PlayfieldPicture, rows of 320 bytes
  std::span<const uint8_t> palette{};  // 256 colours, 8-bit red, green, blue
};

// The main loop's own steps: the tables' hooks between them, the balls drawn, the timing bars.
struct LoopRows {
  Hook before_sound_queue = nullptr;  // before step 1, after the joystick (table5's lit shots)
  Hook counter_hook = nullptr;        // step 2, after the trigger cooldown
  Hook counter_hook_2 = nullptr;      // step 2, last
  Hook after_panel_slide = nullptr;   // step 6, before M and S (table6's F1 editor in play)
  Hook after_keys = nullptr;          // end of step 6, in demo mode too (the lane changes)
  Hook hit_lamp_flash = nullptr;      // step 7, replaces the lamp-and-frame-counter form
  Hook after_flippers = nullptr;      // step 7, after the flippers are shown
  void (*show_flippers)(Engine&, int frame) = nullptr;  // a table's own; null: the engine's
  // Every draw of a right flipper frame f is followed by frame f + 4, the upper flipper, under
  // the same cache (table2, table3).
  bool upper_flipper_frames = false;
  uint8_t drawn_slots = 3;         // step 8: gravity and drawing
  int8_t extra_gravity_slot = -1;  // a slot that falls faster (table4's captive ball)
  int16_t extra_gravity = 0;
  uint8_t debug_push_slots = 3;  // step 10
  LoopBars bars{};
};

// Step 3: the drain and the serve, and the serve countdown of step 5.
struct ServeRows {
  void (*on_ball_drained)(Engine&, int slot) = nullptr;  // table3's jackpot mode
  uint8_t drained_slots = 5;                             // step 3 and the view of step 4
  BallSpot spot{297, 346, 2};
  int16_t sound = 5;        // posted at the serve, -1 none
  uint8_t sound_at = 0;     // countdown value that posts sound 5, 0 none
  uint8_t hook_at = 3;      // countdown value that runs the hook
  Hook hook = nullptr;      // table1: the ball-lock release
  bool holds_lane = false;  // a running serve countdown skips the rest of step 5
};

// Step 5: the plunger lane, slot 0 (or the first of slots 0-2) at x >= lane_x, y >= lane_y.
struct PlungerRows {
  Hook on_release = nullptr;
  int16_t lane_x = 290;
  int16_t lane_y = 340;
  bool lane_needs_table_level = false;
  bool lane_any_of_three = false;
  uint16_t step = 12;
  uint16_t limit = 700;
  PlungerRule rule = PlungerRule::kReleaseAboveLimit;
  bool ctrl_pulls = false;
  bool lane_clears_mode = true;  // every frame in the lane without a pull clears the mode
  int16_t rest_y = 361;
};

// Step 6: nudge and tilt.
struct NudgeRows {
  uint8_t meter = 35;
  uint8_t cooldown = 9;
  uint8_t tilt_above = 80;
  int16_t jolt = 4;
  int16_t block_x = 290;          // no nudge while slot 0 is at x >= this and y > 100
  bool lane_ball_blocks = false;  // nor while any ball waits in the plunger lane
};

// The demo autopilot: the slots it watches, whether it skips inactive ones, the stuck-ball
// push; and the row of the demo's caption.
struct DemoRows {
  uint8_t slots = 3;
  bool tests_active = true;
  bool stuck_push = true;
  int16_t caption_row = 170;
};

struct InterruptRows {
  bool isr_guard = true;
  uint16_t substep_divisor = 6300;
  uint16_t waiting_slow_divisor = 65535;
  uint16_t waiting_fast_divisor = 19440;
  SpeakerOrder speaker_order = SpeakerOrder::kBeforeSubstep;
  HandlerBars handler_bars = HandlerBars::kFull;
  FrameWait frame_wait = FrameWait::kRetraceOrReady;
  bool plain_frame_wait = true;  // wait_frame_plain of its own; otherwise it is wait_frame
};

struct SoundRows {
  bool masks_interrupts = false;
  uint16_t (*effect_rate)(Engine&) = nullptr;  // written into the record's last word first
  RateSoundRow rate_sound{};
  SpeakerLists speaker{};
};

// The end of ball where a table runs the engine's, its bonus and its ball save.
struct BallEndRows {
  Hook end_of_ball = nullptr;  // a table's own; null runs the engine's
  Hook per_ball_reset = nullptr;
  Hook shoot_again_used = nullptr;
  std::span<const BonusLine> bonus_lines{};
  BonusLook bonus_look{};
  std::span<const ModeTotal> mode_totals{};
  uint8_t (*bonus_multiplier)(Engine&) = nullptr;  // null: 1
  const char* ball_save = "TRY AGAIN!";            // null: no ball save
};

// A timed mode's seconds.
struct ModeRows {
  Hook tick_timer = nullptr;  // a table's own; null runs the engine's
  Hook on_end = nullptr;      // when a mode's seconds run out
  std::span<const char* const> names{};
};

// The players: the status line's captions, the player change and the start of every game.
struct PlayerRows {
  bool status_line_clears = true;
  char ball_caption_colour = '5';  // the panel text colours of the status line's captions
  char player_caption_colour = '3';
  LampRefresh lamp_refresh = LampRefresh::kShownLamps;
  // Score 0, the start LampTable, own state: its size is the PlayerBlock's.
  std::span<const uint8_t> block_start{};
};

struct GameOverRows {
  const char* caption = "SCORE";
  bool flips_pages = false;
  Hook before = nullptr;     // after the last player is saved and the status area cleared
  uint8_t fade_colours = 0;  // colours the game-over fade dims, 0 all 256
};

struct FlowTable {
  LaunchRows launch{};
  StartUpRows start_up{};
  LoopRows loop{};
  ServeRows serve{};
  PlungerRows plunger{};
  NudgeRows nudge{};
  DemoRows demo{};
  InterruptRows interrupts{};
  SoundRows sound{};
  BallEndRows ball_end{};
  ModeRows modes{};
  PlayerRows players{};
  GameOverRows game_over{};
};

constexpr uint16_t kAnyBallsDigit = 0x3FE;  // balls_accepted: 1 to 9
constexpr LoopBars kNoLoopBars{-1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr int16_t kFlipperSound = 4;

// The standard rows as the later tables share them: their start message, five balls drawn, no
// guard in the timer handler, the sound masking interrupts, their ball save and game over.
FlowTable later_flow_rows();

}  // namespace engine
