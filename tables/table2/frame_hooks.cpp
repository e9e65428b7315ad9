/*
 * Frame hooks for table2 in the engine's main loop, sharing state through Table2Rules and
 * GameState::hit_lamp. palette_and_gate animates the palette on every other call and closes the
 * shooter gate once ball slot 0 reaches x 290 or less. count_timers runs three frame countdowns
 * down to zero. flash_hit_lamp completes a pending hit-lamp flash, and open_skill_window starts
 * the skill-shot countdown.
 */
#include "tables/table2/frame_hooks.h"
#include "table2_data.h"

#include "engine/player_block.h"
#include "engine/score_display.h"
#include "tables/table2/glow.h"
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

constexpr int16_t kGateClosesAtX = 290;
constexpr uint16_t kSkillWindowFrames = 250;
constexpr uint8_t kCountFrom = 16;  // hit lamps 16-20 count up to 21 before it goes out
constexpr uint8_t kCountTo = 21;

void count_down(uint16_t& timer) {
  // Stops at zero, so 0 means off and a timer never wraps to 65535.
  if (timer != 0) --timer;
}

}  // namespace

void palette_and_gate(Engine& e) {
  Table2Rules& r = rules(e);
  // Starting at 1, the toggle alternates 2, 1, 2, ..., and the palette animates on the calls where
  // it is 2.
  r.palette_toggle ^= 3;
  if (r.palette_toggle != 1) animate_table_palette(e);
  // Only slot 0's x is checked, and nothing here reopens the gate once it is closed.
  if (r.gate_closed != 1 && e.g.balls.ball_x[0] <= kGateClosesAtX) {
    r.gate_closed = 1;
    set_lamp(e.g, table2_data::kGateLamp, kUnlit);
    set_shooter_gate(e);
  }
}

void count_timers(Engine& e) {
  Table2Rules& r = rules(e);
  count_down(r.ramp_timer);
  count_down(r.skill_window);
  count_down(r.devil_moon_guard);
}

void flash_hit_lamp(Engine& e) {
  GameState& g = e.g;
  if (g.hit_lamp == 0) return;
  // A right-bumper count advances one step per frame. From 16 it returns at 17, 18, 19 and 20; at
  // the fifth call it reaches 21, turns lamp 21 on and clears hit_lamp.
  if (g.hit_lamp >= kCountFrom && g.hit_lamp < kCountTo && ++g.hit_lamp != kCountTo) return;
  set_lamp(g, g.hit_lamp, engine::kLampOn);
  // Only lamps above 4 also redraw the score.
  if (g.hit_lamp > 4) engine::update_score_display(e, engine::player_score(g));
  g.hit_lamp = 0;
}

void open_skill_window(Engine& e) { rules(e).skill_window = kSkillWindowFrames; }

}  // namespace table2
