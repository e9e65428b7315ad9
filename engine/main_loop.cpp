/*
 * Runs the table one video frame at a time. run_frame calls the steps in a fixed order: joystick,
 * sound queue, counters, drain and serve, view, plunger lane, keys, restore and redraw, balls,
 * frame wait and retrace end. All steps share the Engine and its GameState. The table's FlowTable
 * supplies the slot counts, places, rules and hooks that specialise each step. Physics substeps
 * are run here only when the frame wait catches the retrace itself.
 */
#include "engine/main_loop.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ball_drawing.h"
#include "engine/end_of_ball.h"
#include "engine/flipper_display.h"
#include "engine/frame_wait.h"
#include "engine/interrupts.h"
#include "engine/joystick.h"
#include "engine/main_loop_steps.h"
#include "engine/messages.h"
#include "engine/mode_timer.h"
#include "engine/operator_menu.h"
#include "engine/page_flip.h"
#include "engine/physics/flippers.h"
#include "engine/player_block.h"
#include "engine/rate_sound.h"
#include "engine/scan_codes.h"
#include "engine/score_display.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/status_line.h"
#include "engine/table_profile.h"
#include "graphics/dot_fonts.h"
#include "graphics/lamps.h"
#include "graphics/score_panel.h"
#include "graphics/sprites.h"
#include "graphics/video.h"
#include "platform/machine.h"

namespace engine {
namespace {

// A ball whose y reaches 399 has drained. The view keeps the lowest active ball 120 rows below its
// top row.
constexpr int16_t kBottomRow = 399;
constexpr int16_t kViewHalf = 120;
constexpr uint16_t kSoundSpacing = 5;
constexpr uint8_t kServeCountdown = 7;
constexpr int16_t kServeSound = 5;
constexpr int16_t kPlungerSound = 6;
constexpr int16_t kFastGravityLimit = 320;
// This is the timer divisor loaded when the frame wait sees the retrace itself; each frame allows
// three physics substeps.
constexpr uint16_t kCaughtRetraceDivisor = 6400;
constexpr int kSubstepsPerFrame = 3;
constexpr uint8_t kDebounce = 20;
constexpr uint8_t kPanelDebounce = 40;
constexpr int16_t kSplitHidden = gfx::kSplitPanelHidden;
constexpr int16_t kSplitShown = gfx::kSplitPanelShown;
// Hiding starts the split line from 437, and the slide then moves it two rows a frame toward
// kSplitHidden; the two view limits are the bottoms used with the panel shown and hidden.
constexpr int16_t kSplitHiding = 437;
constexpr int16_t kViewLimitShown = 298;
constexpr int16_t kViewLimitHidden = 279;
constexpr uint8_t kDemoStuckFrames = 25;
constexpr uint8_t kDemoFlipperHold = 10;
// Where the demo autopilot flips: a ball at or below this row over a flipper's reach.
struct FlipZone {
  int16_t first_x, last_x;
  constexpr bool holds(int16_t x) const { return x >= first_x && x <= last_x; }
};
constexpr int16_t kDemoFlipRow = 350;
constexpr FlipZone kDemoLeftZone{88, 138};
constexpr FlipZone kDemoRightZone{148, 193};

void clear_mode(GameState& g) {
  g.mode = 0;
  g.mode_seconds = 0;
  g.mode_frames = 0;
}

// The ball waiting in the plunger lane, -1 when none.
int lane_ball(Engine& e) {
  // Only slot 0 is tried unless the table lets any of three balls wait. A ball qualifies when it
  // is active, at or right of lane_x, at or below lane_y, and on level 0 if the table requires
  // that.
  const PlungerRows& lane = e.table.flow.plunger;
  const BallState& b = e.g.balls;
  const int candidates = lane.lane_any_of_three ? 3 : 1;
  for (int s = 0; s < candidates; ++s) {
    if (b.ball_active[s] && b.ball_x[s] >= lane.lane_x && b.ball_y[s] >= lane.lane_y &&
        !(lane.lane_needs_table_level && b.ball_level[s] != 0)) {
      return s;
    }
  }
  return -1;
}

// Countdown of the serve sequence; true when the rest of the step is skipped.
bool serve_countdown(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  // Each frame decrements the countdown once. The table's hook and the serve sound fire on the
  // frame whose new value matches their points; a sound_at of 0 means no sound. The frame that
  // reaches 1 clears the mode, runs the end of ball and skips the plunger.
  if (g.serve_countdown == 0) return false;
  --g.serve_countdown;
  if (g.serve_countdown == flow.serve.hook_at) run_hook(flow.serve.hook, e);
  if (flow.serve.sound_at != 0 && g.serve_countdown == flow.serve.sound_at) {
    g.sound_request = kServeSound;
  }
  // Frames before that skip the plunger only on tables that hold the lane during the serve.
  if (g.serve_countdown != 1) return flow.serve.holds_lane;
  clear_mode(g);
  run_end_of_ball(e);
  return true;
}

// Up and Down choose the view row while the ball waits; true while either is held.
bool manual_scroll_keys(GameState& g) {
  // A manual_scroll of 0 means the view follows the balls. The first Up copies the current view
  // row, and each frame Up stays held lowers it by one, down to 1, so it never falls back to 0
  // here.
  if (g.key_arrow_up) {
    if (g.manual_scroll == 0) g.manual_scroll = g.view_row;
    if (g.manual_scroll > 1) --g.manual_scroll;
    return true;
  }
  if (g.key_arrow_down) {
    // Down raises a manual row only up to the tracked view row, and does nothing while no manual
    // row is set.
    if (g.manual_scroll != 0 && g.manual_scroll < g.view_row) ++g.manual_scroll;
    return true;
  }
  return false;
}

void release_plunger(Engine& e, int slot) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  g.manual_scroll = 0;
  run_hook(flow.plunger.on_release, e);
  g.sound_request = kPlungerSound;
  gfx::draw_plunger(e.machine, e.gfx, flow.plunger.rest_y);
  // The accumulated pull is subtracted from the vertical speed, so a longer pull sends the ball up
  // faster. The ball is also lifted one row.
  g.balls.ball_vy[slot] = int16_t(g.balls.ball_vy[slot] - g.plunger_pull);
  g.plunger_pull = 0;
  --g.balls.ball_y[slot];
  redraw_status_line(e);
}

void plunger(Engine& e, int slot) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  // The pull grows while the plunger key is held, on every demo frame, and on Ctrl for tables that
  // allow it.
  const bool held = g.key_plunger || g.demo || (flow.plunger.ctrl_pulls && g.key_ctrl);
  // The demo's pull is released at its stop, whatever the table's rule.
  const bool holds = flow.plunger.rule == PlungerRule::kHoldAtLimit && !g.demo;
  if (held) {
    // Under kHoldAtLimit, a pull past the limit stops growing and stays cocked until the key is
    // released. Other rules fire on their own on the frame the pull first exceeds the limit.
    if (holds && g.plunger_pull > flow.plunger.limit) return;
    g.plunger_pull = uint16_t(g.plunger_pull + flow.plunger.step);
    // The drawn plunger moves one row per 32 units of pull; for example, a pull of 96 draws it 3
    // rows below rest.
    gfx::draw_plunger(e.machine, e.gfx, flow.plunger.rest_y + g.plunger_pull / 32);
    if (g.plunger_pull <= flow.plunger.limit || holds) return;
  }
  // This is reached with the key up, or after an over-limit pull that does not hold. The waiting
  // ball's horizontal speed is zeroed, and only a nonzero pull is fired.
  if (flow.plunger.lane_clears_mode) clear_mode(g);
  g.balls.ball_vx[slot] = 0;
  if (g.plunger_pull != 0) release_plunger(e, slot);
}

// The demo's ball that has not moved for 25 frames gets a push to the right.
void push_stuck_ball(GameState& g, int s) {
  BallState& b = g.balls;
  // Each slot keeps its own last position, but demo_stuck_frames is one counter that any moving
  // slot resets. The push comes once, on exactly the 25th unchanged frame.
  if (b.ball_x[s] == g.demo_last_x[s] && b.ball_y[s] == g.demo_last_y[s]) {
    if (++g.demo_stuck_frames == kDemoStuckFrames) ++b.ball_vx[s];
  } else {
    g.demo_last_x[s] = b.ball_x[s];
    g.demo_last_y[s] = b.ball_y[s];
    g.demo_stuck_frames = 0;
  }
}

bool key_is(const GameState& g, uint8_t code) { return g.last_scan_code == code; }

// The key_debounce test of Enter, M and S: a running debounce is counted down instead.
bool debounce_running(GameState& g) {
  if (g.key_debounce == 0) return false;
  --g.key_debounce;
  return true;
}

void status_message(Engine& e, const char* text) {
  show_message(e, text, kFontMedium, style::kSlideRight, message_at(185));
}

void loop_bar(Engine& e, int16_t colour) {
  // A negative colour in the table's LoopBars leaves the border as it is, so each bar is shown
  // only where the table gives a colour.
  if (colour >= 0) set_border_colour(e, uint8_t(colour));
}

}  // namespace

// --- 1 -------------------------------------------------------------------------------------

void step_sound_queue(Engine& e) {
  GameState& g = e.g;
  const int16_t request = g.sound_request;
  // A request plays only when spacing is 0. Spacing is then set to 5 and decremented to 4 at once,
  // so a following request plays on the fifth frame after. With no request pending, spacing is not
  // counted down, so a later request may still wait out what is left.
  if (request != kNoSound) {
    if (g.sound_spacing == 0) {
      play_queued_request(e, request);
      g.sound_spacing = kSoundSpacing;
      g.sound_request = kNoSound;
    }
    --g.sound_spacing;
  }
  step_rate_sounds(e);
}

// --- 2 -------------------------------------------------------------------------------------

void count_trigger_cooldown(Engine& e) {
  GameState& g = e.g;
  if (g.trigger_cooldown > 0) --g.trigger_cooldown;
  // A table that gates its kicker with a cooldown of its own counts it here too.
  uint8_t& kicker = g.substep.kicker_cooldown;
  if (e.table.physics.kicker_gate == KickerGate::kKickerCooldown && kicker > 0) --kicker;
}

namespace {

void count_message_hold(Engine& e) {
  GameState& g = e.g;
  // The status line is redrawn only on the frame the hold falls from 1 to 0; a hold of 0 means no
  // message is held.
  if (g.message_hold == 0 || --g.message_hold != 0) return;
  redraw_status_line(e);
}

void step_counters(Engine& e) {
  count_trigger_cooldown(e);
  run_hook(e.table.flow.loop.counter_hook, e);
  run_tick_mode_timer(e);
  count_message_hold(e);
  run_hook(e.table.flow.loop.counter_hook_2, e);
}

}  // namespace

// --- 3 -------------------------------------------------------------------------------------

void step_drain_and_serve(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  BallState& b = g.balls;
  bool any_active = false;
  // Slots are scanned from the highest down to 0. A ball at or below row 399 is deactivated, and
  // the table's drain callback gets its slot. A new ball is served only when none of the first
  // drained_slots balls is active. It goes to slot 0 at the table's serve spot with a countdown of
  // 7, which step_plunger_lane then counts down.
  for (int s = flow.serve.drained_slots - 1; s >= 0; --s) {
    if (b.ball_active[s] && b.ball_y[s] >= kBottomRow) {
      b.ball_active[s] = 0;
      if (flow.serve.on_ball_drained) flow.serve.on_ball_drained(e, s);
    }
    any_active = any_active || b.ball_active[s];
  }
  if (any_active) return;
  g.serve_countdown = kServeCountdown;
  b.ball_active[0] = 1;
  b.ball_x[0] = flow.serve.spot.x;
  b.ball_y[0] = flow.serve.spot.y;
  b.ball_vx[0] = flow.serve.spot.vx;
  b.ball_vy[0] = 0;
  if (flow.serve.sound != kNoSound) g.sound_request = flow.serve.sound;
}

// --- 4 -------------------------------------------------------------------------------------

namespace {

int16_t view_target(Engine& e) {
  const GameState& g = e.g;
  const BallState& b = g.balls;
  // For example, with the lowest active ball at y 300 and a view_limit of 279, lowest is clamped
  // to 279 and the view row is 159. With no active ball, lowest becomes 120 and the row is 0.
  int16_t lowest = 0;
  for (int s = 0; s < e.table.flow.serve.drained_slots; ++s) {
    if (b.ball_active[s]) lowest = std::max(lowest, b.ball_y[s]);
  }
  lowest = std::max(lowest, kViewHalf);
  lowest = std::min(lowest, g.view_limit);
  return int16_t(lowest - kViewHalf);
}

}  // namespace

void step_view(Engine& e) {
  GameState& g = e.g;
  const int16_t target = view_target(e);
  // A nonzero manual_scroll is shown as it is, and view_row keeps its tracked value. At speed 0
  // the view jumps to the target. Otherwise it moves distance >> speed rows, at least one: a
  // distance of 50 moves 12 rows at speed 2 and 6 rows at speed 3.
  int16_t row = g.manual_scroll;
  if (row == 0) {
    if (g.tracking_speed == 0) {
      row = target;
    } else if (g.view_row != target) {
      const int distance = std::abs(target - g.view_row);
      const int step = std::max(1, distance >> g.tracking_speed);
      row = int16_t(g.view_row + (target > g.view_row ? step : -step));
    } else {
      row = g.view_row;
    }
    g.view_row = row;
  }
  flip_to_view_row(e, row);
}

// --- 5 -------------------------------------------------------------------------------------

void step_plunger_lane(Engine& e) {
  // Each early return leaves the plunger alone for this frame: no waiting ball, a serve frame that
  // skips it, the ball no longer in the lane, or an arrow key scrolling the view.
  const int slot = lane_ball(e);
  if (slot < 0) return;
  if (serve_countdown(e)) return;
  if (lane_ball(e) != slot) return;  // the serve hook took the ball out of the lane
  if (manual_scroll_keys(e.g)) return;
  plunger(e, slot);
}

// --- 6 -------------------------------------------------------------------------------------

void demo_autopilot(Engine& e) {
  GameState& g = e.g;
  BallState& b = g.balls;
  // Flipper keys pressed by the autopilot stay down for 10 frames and are released on the frame
  // after the hold runs out.
  if (g.demo_flipper_hold > 0) {
    --g.demo_flipper_hold;
  } else {
    g.key_left_flipper = 0;
    g.key_right_flipper = 0;
  }
  const FlowTable& flow = e.table.flow;
  for (int s = 0; s < flow.demo.slots; ++s) {
    if (flow.demo.tests_active && !b.ball_active[s]) continue;
    if (flow.demo.stuck_push) push_stuck_ball(g, s);
    // Only the first slot in the flip row is used. A ball at or below row 350 but outside both
    // zones still restarts the hold without pressing a key.
    if (b.ball_y[s] >= kDemoFlipRow) {
      if (kDemoLeftZone.holds(b.ball_x[s])) g.key_left_flipper = 1;
      if (kDemoRightZone.holds(b.ball_x[s])) g.key_right_flipper = 1;
      g.demo_flipper_hold = kDemoFlipperHold;
      break;
    }
  }
  if (debounce_running(g)) return;
  // Any key down while no debounce runs opens the operator menu.
  if (scan::key_down(g.last_scan_code)) operator_menu(e);
}

namespace {

void key_tracking_speed(Engine& e) {
  GameState& g = e.g;
  if (!key_is(g, scan::kT)) return;
  show_message(e, "BALL TRACKING SPEED", kFontLarge, style::kStill, message_at(160));
  gfx::append_dots_medium(e.gfx, "S)LOW  F)AST  I)NSTANT", message_at(140, 39));
  for (;;) {
    wait_frame(e);
    if (key_is(g, scan::kS)) {
      g.tracking_speed = 3;
      break;
    }
    if (key_is(g, scan::kF)) {
      g.tracking_speed = 2;
      break;
    }
    if (key_is(g, scan::kI)) {
      g.tracking_speed = 0;
      break;
    }
  }
  g.view_row = view_target(e);
  end_message(e);
  wait_frames(e, 2);
  g.key_debounce = kDebounce;
}

void key_pause(Engine& e) {
  GameState& g = e.g;
  if (!key_is(g, scan::kP)) return;
  // The game is frozen while these loops wait. They wait for P's release, then for any key to go
  // down and back up, so the resuming key is no longer down when the frame continues.
  gfx::clear_status_area(e.machine, e.gfx);
  gfx::draw_pause_banner(e.machine, e.gfx);
  while (key_is(g, scan::kP)) e.machine.wait();
  while (!scan::key_down(g.last_scan_code)) e.machine.wait();
  while (scan::key_down(g.last_scan_code)) e.machine.wait();
  redraw_status_line(e);
}

}  // namespace

void nudge_and_tilt(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  const BallState& b = g.balls;
  const bool nudging = g.key_nudge_left || g.key_nudge_right || g.key_plunger;
  // A nudge, including the plunger key, is ignored while ball 0 is at or right of block_x below
  // row 100, or, on tables that ask for it, while a ball waits in the lane.
  const bool in_lane = (b.ball_x[0] >= flow.nudge.block_x && b.ball_y[0] > 100) ||
                       (flow.nudge.lane_ball_blocks && lane_ball(e) >= 0);
  if (nudging && !g.tilted && !in_lane && g.nudge_cooldown == 0) {
    g.tilt_meter = uint8_t(g.tilt_meter + flow.nudge.meter);
    g.nudge_cooldown = flow.nudge.cooldown;
    // The jolt lifts the view by jolt rows; if that would go above row 0, the view lands at row
    // jolt instead.
    g.view_row = int16_t(g.view_row - flow.nudge.jolt);
    if (g.view_row < 0) g.view_row = flow.nudge.jolt;
  }
  if (g.nudge_cooldown > 0) --g.nudge_cooldown;
  // For example, with meter 40, cooldown 10 and tilt_above 60, a first nudge leaves the meter at
  // 39. Ten frames later, when the cooldown allows the next nudge, it is 30. A second nudge makes
  // it 69 after the decrement, which tilts.
  if (g.tilt_meter > 0) --g.tilt_meter;
  if (g.tilt_meter > flow.nudge.tilt_above && !g.tilted) {
    show_message(e, "TILT", kFontLarge, style::kWaveLeft, message_at(160));
    g.mode_seconds = 0;
    g.tilted = 1;
  }
}

namespace {

void key_operator_menu(Engine& e) {
  if (key_is(e.g, scan::kEsc) || key_is(e.g, scan::kQ)) operator_menu(e);
}

}  // namespace

void key_panel_toggle(Engine& e) {
  GameState& g = e.g;
  // key_debounce is shared with M, S and the demo. Each caller counts it down once per frame, so
  // outside the demo a debounce of 20 lasts about ten frames.
  if (debounce_running(g) || !key_is(g, scan::kEnter)) return;
  g.key_debounce = kPanelDebounce;
  g.panel_shown = !g.panel_shown;
  g.manual_scroll = 0;
  g.panel_slide = g.panel_shown ? 2 : 1;
  // panel_slide 2 shows the panel starting from the hidden split line; 1 hides it starting from
  // row 437.
  g.split_line = g.panel_shown ? kSplitHidden : kSplitHiding;
}

void panel_slide(Engine& e) {
  GameState& g = e.g;
  // Hiding moves the split line down two rows a frame, shrinking view_limit and lifting the view
  // to match, and stops at kSplitHidden with the hidden limit. Showing mirrors this toward
  // kSplitShown.
  if (g.panel_slide == 1) {
    g.split_line = int16_t(g.split_line + 2);
    --g.view_limit;
    if (g.view_row > 0) --g.view_row;
    gfx::set_split_line(e.machine, e.gfx, g.split_line);
    if (g.split_line >= kSplitHidden) {
      g.split_line = kSplitHidden;
      g.panel_slide = 0;
      g.view_limit = kViewLimitHidden;
    }
  } else if (g.panel_slide == 2) {
    g.split_line = int16_t(g.split_line - 2);
    ++g.view_limit;
    ++g.view_row;
    gfx::set_split_line(e.machine, e.gfx, g.split_line);
    if (g.split_line <= kSplitShown) {
      g.split_line = kSplitShown;
      g.panel_slide = 0;
      g.view_limit = kViewLimitShown;
    }
  }
}

void keys_music_and_sound(Engine& e) {
  GameState& g = e.g;
  if (debounce_running(g)) return;
  if (key_is(g, scan::kM)) {
    g.key_debounce = kDebounce;
    // M only reports when no music driver was found at launch; otherwise it toggles music and
    // tells the driver.
    if (!g.driver_present) {
      status_message(e, "NO MUSIC AVAILABLE");
    } else if (!g.music_on) {
      g.music_on = 1;
      music_on(e);
      status_message(e, "MUSIC ON");
    } else {
      g.music_on = 0;
      music_off(e);
      status_message(e, "MUSIC OFF");
    }
  } else if (key_is(g, scan::kS)) {
    g.key_debounce = kDebounce;
    g.sound_fx_on = !g.sound_fx_on;
    status_message(e, g.sound_fx_on ? "SOUND FX ON" : "SOUND FX OFF");
  }
}

void step_keys(Engine& e) {
  // The demo runs only the autopilot, while play reads T, pause and the nudge. The rest runs in
  // both, and F10 applies only on tables that have a joystick.
  if (e.g.demo) {
    demo_autopilot(e);
  } else {
    key_tracking_speed(e);
    key_pause(e);
    nudge_and_tilt(e);
  }
  if (e.table.flow.start_up.joystick) key_joystick_off(e);
  key_operator_menu(e);
  key_panel_toggle(e);
  panel_slide(e);
  run_hook(e.table.flow.loop.after_panel_slide, e);
  keys_music_and_sound(e);
  run_hook(e.table.flow.loop.after_keys, e);
}

// --- 7 -------------------------------------------------------------------------------------

void hit_lamp_flash(Engine& e) {
  GameState& g = e.g;
  // hit_lamp names a lamp that is switched on once hit_lamp_frames has counted down to 0; 0 means
  // no lamp is pending.
  if (g.hit_lamp == 0) return;
  if (g.hit_lamp_frames > 0) {
    --g.hit_lamp_frames;
    return;
  }
  lamp_state(g, g.hit_lamp) = kLampOn;
  g.hit_lamp = 0;
}

void honour_score_redraw(Engine& e) {
  GameState& g = e.g;
  if (g.score_redraw) {
    g.score_redraw = 0;
    update_score_display(e, player_score(g));
  }
}

void step_restore_and_redraw(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  // The saved backgrounds are restored before lamps and flippers are drawn over them, and
  // step_balls saves fresh backgrounds afterwards. A table's own flasher replaces hit_lamp_flash.
  restore_message_dots(e);
  loop_bar(e, flow.loop.bars.before_restore);
  gfx::restore_backgrounds(e.machine, e.gfx);
  gfx::update_lamps(e.machine, e.gfx, live_lamps(g));
  loop_bar(e, flow.loop.bars.after_lamps);
  if (flow.loop.hit_lamp_flash) {
    flow.loop.hit_lamp_flash(e);
  } else {
    hit_lamp_flash(e);
  }
  const FlipperState& f = g.flippers;
  show_flippers(e, flipper_frame(kLeftFlipper, f.flipper_position[kLeftFlipper]));
  show_flippers(e, flipper_frame(kRightFlipper, f.flipper_position[kRightFlipper]));
  // bumper_kick, set by start_kicker_hit, is cleared once the frame's flippers are shown.
  g.bumper_kick = 0;
  run_hook(flow.loop.after_flippers, e);
  honour_score_redraw(e);
}

// --- 8 -------------------------------------------------------------------------------------

void step_balls(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  BallState& b = g.balls;
  for (int s = 0; s < flow.loop.drawn_slots; ++s) {
    if (!b.ball_active[s]) continue;
    // Gravity is added only while vy is at most 320. For example, with gravity 4, a ball at 318
    // goes to 322 and then stops gaining.
    if (b.ball_vy[s] <= kFastGravityLimit) {
      b.ball_vy[s] = int16_t(b.ball_vy[s] + g.params.gravity);
      if (s == flow.loop.extra_gravity_slot)
        b.ball_vy[s] = int16_t(b.ball_vy[s] + flow.loop.extra_gravity);
    }
    // The ball is copied into the cur_ fields for draw_ball_with_overlay and its rules. The level
    // is always written back, but position and speed are written back only when a rule set
    // ball_moved_by_rule.
    g.cur_x = b.ball_x[s];
    g.cur_y = b.ball_y[s];
    g.cur_vx = b.ball_vx[s];
    g.cur_vy = b.ball_vy[s];
    g.current_ball_level = b.ball_level[s];
    loop_bar(e, flow.loop.bars.before_ball_save);
    gfx::save_background(e.machine, e.gfx, g.cur_x, g.cur_y, kBallWidth, kBallHeight);
    g.ball_moved_by_rule = 0;
    loop_bar(e, flow.loop.bars.before_ball_draw);
    draw_ball_with_overlay(e);
    b.ball_level[s] = g.current_ball_level;
    if (g.ball_moved_by_rule) {
      b.ball_x[s] = g.cur_x;
      b.ball_y[s] = g.cur_y;
      b.ball_vy[s] = g.cur_vy;
      b.ball_vx[s] = g.cur_vx;
    }
  }
  loop_bar(e, flow.loop.bars.after_balls);
}

// --- 9 -------------------------------------------------------------------------------------

namespace {

void wait_frame_end(Engine& e) {
  GameState& g = e.g;
  loop_bar(e, e.table.flow.loop.bars.before_frame_wait);
  // This spins until the retrace starts or frame_ready is set. When the loop itself sees the
  // retrace, it runs the physics here: all three substeps under no_timer, otherwise one after
  // reloading the timer divisor. Either way, substeps_left is reset to 3 and frame_ready cleared.
  g.waiting_for_frame = 0;
  for (;;) {
    if (in_vertical_retrace(e)) {
      if (g.no_timer) {
        for (int i = 0; i < kSubstepsPerFrame; ++i) run_physics_substep(e);
      } else {
        set_timer_divisor(e, kCaughtRetraceDivisor);
        run_physics_substep(e);
      }
      break;
    }
    if (g.frame_ready) break;
    e.machine.wait();
  }
  g.substeps_left = kSubstepsPerFrame;
  g.frame_ready = 0;
  loop_bar(e, e.table.flow.loop.bars.after_frame_wait);
}

void step_frame_end(Engine& e) {
  const LoopBars& bars = e.table.flow.loop.bars;
  loop_bar(e, bars.before_animate);
  animate_message(e);
  loop_bar(e, bars.after_animate);
  // The drawing of steps 1 to 9 as the original machines spent it.
  e.machine.consume(e.g.cost.frame_work);
  wait_frame_end(e);
}

}  // namespace

// --- 10 ------------------------------------------------------------------------------------

void step_retrace_end(Engine& e) {
  GameState& g = e.g;
  wait_for_retrace_end(e);
  driver_poll(e);
  if (g.debug_keys_off) return;
  BallState& b = g.balls;
  // These are the same arrow keys that scroll the view while a ball waits in the plunger lane.
  for (int s = 0; s < e.table.flow.loop.debug_push_slots; ++s) {
    if (g.key_arrow_left) b.ball_vx[s] = int16_t(b.ball_vx[s] - 5);
    if (g.key_arrow_up) b.ball_vy[s] = int16_t(b.ball_vy[s] - 10);
    if (g.key_arrow_down) b.ball_vy[s] = int16_t(b.ball_vy[s] + 5);
    if (g.key_arrow_right) b.ball_vx[s] = int16_t(b.ball_vx[s] + 5);
  }
}

void run_frame(Engine& e) {
  // The joystick step runs first so that its button edges are in the key flags before the plunger
  // and key steps read them.
  if (e.table.flow.start_up.joystick) step_joystick(e);
  run_hook(e.table.flow.loop.before_sound_queue, e);
  step_sound_queue(e);
  step_counters(e);
  step_drain_and_serve(e);
  step_view(e);
  step_plunger_lane(e);
  step_keys(e);
  step_restore_and_redraw(e);
  step_balls(e);
  step_frame_end(e);
  step_retrace_end(e);
}

void main_loop(Engine& e) {
  for (;;) run_frame(e);
}

}  // namespace engine
