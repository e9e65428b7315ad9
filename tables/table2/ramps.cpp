/*
 * Handles the ramp level and the rocket kicker. Entering a ramp puts the ball on level 1. The exit
 * trigger drops it back to 0, and stops the ball if it is outside the exit window. The jackpot
 * ramp grows the player's jackpot up to kJackpotMax and widens the glow ring's colour range. The
 * rocket kicker does one of three things: while ramp_timer runs it places the ball; otherwise it
 * launches the ball and either pays the skill shot or starts the asteroid mode.
 */
#include "tables/table2/ramps.h"

#include "engine/ball_moves.h"

#include "table2_data.h"
#include "tables/table2/awards.h"
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

constexpr uint32_t kJackpotStep = 1'000'000;
constexpr uint8_t kRingLimitMax = 50;
constexpr int16_t kLaunchSpeed = -280;
constexpr uint8_t kLaunchCooldown = 45;
constexpr uint16_t kAsteroidSeconds = 15;

// The ramp's own exits set the ball down with its speed inside this window.
bool in_exit_window(const GameState& g) {
  // Example: a ball at (100, 150) keeps its speed, while balls at (50, 150) or (100, 210) are
  // stopped.
  return g.cur_x >= 70 && g.cur_x <= 260 && g.cur_y <= 200;
}

void launch(GameState& g) {
  g.current_ball_level = 1;
  // Keeps the ball's horizontal speed and replaces its vertical speed with kLaunchSpeed, with the
  // ball on the ramp level.
  engine::set_ball_speed(g, g.cur_vx, kLaunchSpeed);
}

}  // namespace

void on_ramp_enter(Engine& e, uint8_t) {
  e.g.current_ball_level = 1;
  e.g.trigger_cooldown = 1;
}

void on_ramp_exit(Engine& e, uint8_t) {
  GameState& g = e.g;
  // Only a ball on the ramp level is affected; a ball at level 0 crossing the exit colour just
  // gets the one-frame cooldown.
  if (g.current_ball_level == 1) {
    g.current_ball_level = 0;
    // Returning here also skips the cooldown below.
    if (in_exit_window(g)) return;
    engine::stop_ball(g);
  }
  g.trigger_cooldown = 1;
}

void on_jackpot_ramp(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table2Rules& r = rules(e);
  Player p(g);
  ++r.jackpot_ramp_shots;
  sound(g, table2_data::kJackpotRampSound);
  // At the cap the shot only sounds: there is no message, the ball is not placed, and there is no
  // ring change.
  if (p.jackpot_value() >= kJackpotMax) {
    g.trigger_cooldown = 1;
    return;
  }
  p.jackpot_value() += kJackpotStep;
  message(e, "1 MIL ADDED TO JACKPOT", kFontMedium, style::kBreakUp, 15);
  append_value(e, p.jackpot_value());
  place_ball(g, 26, 140, 20, 30);
  g.trigger_cooldown = 20;
  // Each paying shot raises the ring limit by one, up to 50. step_ring_colour turns a colour
  // component back when it passes this limit.
  if (r.glow.ring_limit < kRingLimitMax) ++r.glow.ring_limit;
}

void on_rocket_kicker(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table2Rules& r = rules(e);
  // While ramp_timer runs, the kicker does not launch: it clears the timer and places the ball
  // instead.
  if (r.ramp_timer != 0) {
    r.ramp_timer = 0;
    place_ball(g, 14, 221, 50, 60);
    g.trigger_cooldown = 25;
    return;
  }
  launch(g);
  // The launch always holds the triggers off: the ramp's exit pixel lies just below.
  g.trigger_cooldown = kLaunchCooldown;
  // While the skill window is open, the shot pays 1,000,000 and returns, so no mode starts,
  // whether or not one is running.
  if (r.skill_window != 0) {
    award(e, 1'000'000);
    message(e, "SKILL SHOT - 1MILL", kFontMedium, style::kBreakUp, 15);
    return;
  }
  // A running mode is left alone; otherwise mode 1 starts with 15 seconds on the clock and pays
  // 1,000,000.
  if (g.mode != 0) return;
  g.mode_seconds = kAsteroidSeconds;
  g.mode = 1;
  award(e, 1'000'000);
  set_lamp(g, table2_data::kModeLamp, kBlinking);
  ++r.mode_starts;
}

}  // namespace table2
