// GameState: the engine's fields that the main loop, the interrupt handlers, the physics and the
// table rules share, the physics' own among them. One instance per table program.
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/physics_state.h"
#include "platform/regs.h"
#include "platform/ticks.h"

namespace engine {

constexpr int kPlayers = 4;
constexpr int kMaxPlayerBlock = 140;
constexpr int kScoreAt = 1;      // the score's first byte in every PlayerBlock
constexpr int kLampTableAt = 5;  // the LampTable's first byte in every PlayerBlock
constexpr int kMaxAttractLamps = 136;
using PlayerBlock = std::array<uint8_t, kMaxPlayerBlock>;

// CPU time of the original machines that virtual time must see: the main loop and the timer
// handler take none unless declared, and the frame timing depends on these two.
struct CpuCost {
  pc::Ticks substep = pc::ticks_from_us(250);  // one physics substep, about 3 balls
  pc::Ticks frame_work = 0;                    // the main loop's drawing, once per frame
  // The work between two frame waits (message step, driver poll, the caller's loop): it
  // outlasts the retrace, so a wait never takes the retrace the last one ended in.
  pc::Ticks frame_wait = pc::ticks_from_us(150);
};

// The joystick of table4 and table6: its buttons' edges drive the keyboard's held-key flags.
struct JoystickState {
  uint8_t usable = 1;                // 0 after a button read pressed at the probe, or F10
  std::array<uint8_t, 3> latches{};  // left flipper, plunger, right flipper: pressed at last read
};

// Effects played at a rate the rules change: rate slides and sweeps, a one-shot effect.
constexpr uint16_t kNormalPlaybackRate = 11000;
constexpr int kRateSweeps = 2;
struct RateSweep {
  uint8_t counter = 0;     // frames since the sweep started; 0 idle
  uint8_t effect = 0;      // replayed at each step
  uint8_t end_effect = 0;  // played when the sweep ends; 0 none
};
struct RateSoundState {
  uint16_t playback_rate = kNormalPlaybackRate;
  std::array<RateSweep, kRateSweeps> sweeps{};
  uint8_t one_shot_effect = 0;  // 0 none
};

struct GameState : PhysicsState {
  // Launch parameters.
  uint8_t players = 1;
  bool demo = false;
  uint8_t balls_per_game = 3;
  bool sound_fx_on = false;
  bool music_on = false;
  bool no_timer = false;
  bool palette_flippers = false;
  pc::FarPtr music_driver_entry{};
  pc::FarPtr launcher_area{};
  bool driver_present = false;

  // Start-up state kept for shutdown.
  uint8_t saved_video_mode = 3;
  pc::FarPtr old_int8{};
  pc::FarPtr old_int9{};
  std::array<uint16_t, 2> picture_segments{};
  uint16_t attract_counter = 0;
  std::array<uint8_t, kMaxAttractLamps> attract_lamps{};

  // Game flow.
  uint8_t current_player = 1;
  uint8_t ball_number = 1;
  bool game_over = false;
  uint8_t fade_colour_count = 0;  // colours the shutdown's fade dims, 0 all 256 (game over sets it)
  uint32_t score_at_ball_start = 0;
  bool shoot_again_pending = false;
  uint32_t bonus_total = 0;
  std::array<char, 13> number_text{' '};  // a blank, format_score's ten characters, a 0
  // The live PlayerBlock (score at byte 1, LampTable from byte 5) and the four save records.
  PlayerBlock player_block{};
  std::array<PlayerBlock, kPlayers> player_records{};

  // Sound queue.
  uint16_t fx_channel = 0;
  std::array<uint8_t, 2> fx_handles{0xFF, 0xFF};
  int16_t speaker_request = kNoSound;
  bool speaker_playing = false;
  uint16_t speaker_next = 0;  // index of the next divisor in the table's speaker storage
  RateSoundState rate_sound{};

  uint8_t hit_lamp = 0;
  uint8_t hit_lamp_frames = 0;
  uint8_t message_hold = 0;
  // The score redraw asked for inside the timer interrupt, done by the main loop in step 7.
  bool score_redraw = false;
  uint16_t mode = 0;
  uint16_t mode_seconds = 0;
  int16_t mode_frames = 0;  // signed: a table may set it below 0 to delay the next second

  uint8_t tilt_meter = 0;

  // View and panel.
  int16_t view_row = 178;
  int16_t manual_scroll = 0;
  int16_t view_limit = 298;
  int16_t tracking_speed = 2;
  bool panel_shown = true;
  uint8_t panel_slide = 0;
  int16_t split_line = 0;

  uint16_t plunger_pull = 0;
  uint8_t serve_countdown = 0;
  uint8_t key_debounce = 20;

  // Demo autopilot.
  uint8_t demo_flipper_hold = 0;
  std::array<int16_t, kBallSlots> demo_last_x{};
  std::array<int16_t, kBallSlots> demo_last_y{};
  uint8_t demo_stuck_frames = 0;
  bool debug_keys_off = true;

  uint16_t displayed_page_base = 0;
  uint16_t view_vram_segment = 0;

  // CurrentBall: the ball being drawn, as the trigger handlers see it.
  int16_t cur_x = 0;
  int16_t cur_y = 0;
  int16_t cur_vx = 0;
  int16_t cur_vy = 0;
  uint8_t current_ball_level = 0;
  uint8_t ball_moved_by_rule = 0;

  // Interrupt handshake and keyboard.
  uint8_t substeps_left = 0;
  bool frame_ready = false;
  bool waiting_for_frame = false;
  uint8_t idle_tick_count = 0;
  bool isr_busy = false;
  bool timing_bars = false;
  uint8_t last_scan_code = 0x8C;
  bool key_arrow_left = false;
  bool key_arrow_right = false;
  bool key_arrow_up = false;
  bool key_arrow_down = false;
  bool key_alt = false;
  bool key_plunger = false;
  bool key_ctrl = false;
  JoystickState joystick{};
  CpuCost cost{};

  // Message effects.
  uint8_t message_style = 0;
  uint16_t message_phase = 0;
  int16_t message_frame = 0;  // 0 none, 1 started, -1 end requested
  uint8_t message_level = 0;
  uint16_t message_fall = 0;
  std::array<uint16_t, 1021> message_dots{};  // up to 1,018 dots and the three 0 words
  std::array<uint16_t, 1020> message_motion{};
  std::array<uint32_t, 1021> message_save_a{};  // offset word, mask byte, saved byte
  std::array<uint32_t, 1021> message_save_b{};
  std::array<uint16_t, 2> dot_save_segments{};

  // Palette: the table's 8-bit colours and the 6-bit values last faded into the DAC.
  std::array<uint8_t, 768> palette{};
  std::array<uint8_t, 768> palette_current{};

  // Flipper image cache per side: the frame last drawn and whether both pages have it.
  std::array<int16_t, 2> flipper_last_frame{};
  std::array<uint8_t, 2> flipper_drawn_twice{};
};

// The state a physics hook is handed is the engine's: the engine gives the physics no other.
inline GameState& game_state(PhysicsState& state) { return static_cast<GameState&>(state); }

}  // namespace engine
