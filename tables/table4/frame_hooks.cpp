/*
 * Holds table4's per-frame additions. At the start, the start message is shortened outside demo
 * play and the captive ball is put in slot 2. count_rules runs the table's countdowns; an expired
 * pair window or timer shot undoes what it lit. The launch sound plays at a raised rate.
 * gate_holds_triggers reports whether the left gate's cooldown is running.
 */
#include "tables/table4/frame_hooks.h"
#include "table4_data.h"

#include "engine/rate_sound.h"
#include "engine/state.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr int16_t kStartMessageFrame = 50;
constexpr int kCaptiveSlot = 2;
constexpr int16_t kCaptiveX = 237, kCaptiveY = 175, kCaptiveV = 10;
constexpr uint16_t kLaunchRate = 13000;
constexpr uint8_t kLaunchEffect = 11;

void count_down(uint8_t& frames) {
  // Stopping at zero keeps the uint8_t from wrapping to 255.
  if (frames > 0) --frames;
}

}  // namespace

void after_start_message(Engine& e) {
  GameState& g = e.g;
  if (!g.demo) g.message_frame = kStartMessageFrame;
  engine::BallState& b = g.balls;
  b.ball_active[kCaptiveSlot] = 1;
  b.ball_x[kCaptiveSlot] = kCaptiveX;
  b.ball_y[kCaptiveSlot] = kCaptiveY;
  b.ball_vx[kCaptiveSlot] = kCaptiveV;
  b.ball_vy[kCaptiveSlot] = kCaptiveV;
}

void count_rules(Engine& e) {
  GameState& g = e.g;
  Table4Rules& r = rules(e);
  count_down(r.small_shot_rearm);
  // The window is counted down only while it runs, and the lamps are cleared just once, on the
  // frame it goes from 1 to 0.
  if (r.pair_window > 0 && --r.pair_window == 0) {
    set_lamp(g, table4_data::kLeftPairLamp, kUnlit);
    set_lamp(g, table4_data::kRightPairLamp, kUnlit);
    r.pair_hits = 0;
  }
  Player p(g);
  if (p.timer_shot_frames() != 0) {
    p.timer_shot_frames() += -1;
    if (p.timer_shot_frames() == 0) {
      set_lamp(g, table4_data::kTimerShotLamp, kUnlit);
      set_lamp(g, table4_data::kRampA1000Lamp, kBlinking);
      // When the timer shot expires, ramp A goes back to 1000, even if light_extra_ball had set it
      // to 0.
      p.ramp_a_value() = kRampStartValue;
    }
  }
  count_down(r.medium_shot_rearm);
  count_down(r.gate_cooldown);
}

void on_plunger_release(Engine& e) { engine::start_one_shot(e.g, kLaunchRate, kLaunchEffect); }

bool gate_holds_triggers(const Engine& e) { return rules(e).gate_cooldown != 0; }

}  // namespace table4
