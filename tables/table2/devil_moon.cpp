/*
 * The rocket ramp, hit during the timed rocket-ramp mode, raises the player's devil-moon level.
 * The devil-moon hole pays by that level: five million, a second ball, the shuttle bonus, then the
 * jackpot, which drops the level back to 0; the first three cases can restart the rocket-ramp
 * mode. Two counters in the rules block repeat hits while nonzero: devil_moon_guard for the hole
 * (the asteroid shot sets it too) and ramp_timer for the ramp. on_mode_end relights lamps and
 * clears the level when the rocket-ramp mode runs out. tick_mode_timer and delay_mode_second
 * adjust mode_frames around the engine's timer.
 */
#include "tables/table2/devil_moon.h"

#include <array>

#include "engine/mode_timer.h"
#include "table2_data.h"
#include "tables/table2/awards.h"
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

constexpr uint16_t kGuardFrames = 150;
constexpr uint16_t kModeGuardFrames = 100;
constexpr uint16_t kAsteroidGuardFrames = 350;
constexpr uint16_t kRampFrames = 500;
constexpr uint16_t kRampModeSeconds = 10;
constexpr uint8_t kHoleCooldown = 5;
constexpr uint8_t kPulseStart = 5;
constexpr int16_t kMessageDelay = -40;
// Index of the second ball in the ball-state arrays.
constexpr size_t kSecondBall = 1;

constexpr std::array<const char*, 3> kModeNames{
    "SHOOT ASTEROIDS FOR 5 MIL", "SHOOT ASTEROIDS FOR 5 MIL", "HIT ROCKET RAMP TO ADVANCE"};

// A negative frames value leaves more ticks before mode_frames reaches the 60 checked in
// tick_mode_timer, so the first second lasts longer while a message shows.
void start_rocket_ramp_mode(GameState& g, int16_t frames) {
  g.mode = kRocketRampMode;
  g.mode_seconds = kRampModeSeconds;
  g.mode_frames = frames;
}

void set_devil_moon_lamps(GameState& g, uint8_t state) {
  for (const int lamp : kDevilMoonLamps) set_lamp(g, lamp, state);
}

// The stage never goes past 2. Both stage lamps are lit, then the one for the new stage is set
// blinking. Example: from stage 0 the lamp below + 1 blinks and below + 2 stays lit.
void raise_satellite_stage(GameState& g, Table2Rules& r) {
  Player p(g);
  if (p.satellite_stage() >= 2) return;
  p.satellite_stage() += 1;
  r.glow.pulse_level_b = kPulseStart;
  set_lamp(g, table2_data::kSatelliteLamp, kLit);
  set_lamp(g, table2_data::kSatelliteStageLampBelow + 1, kLit);
  set_lamp(g, table2_data::kSatelliteStageLampBelow + 2, kLit);
  set_lamp(g, table2_data::kSatelliteStageLampBelow + p.satellite_stage(), kBlinking);
}

// Level 1: the second ball, unless it is already in play.
void devil_moon_multiball(Engine& e) {
  GameState& g = e.g;
  engine::BallState& b = g.balls;
  // A second ball already in play gives nothing here. The hole still sets its cooldown and guard
  // afterwards.
  if (!b.ball_active[kSecondBall]) {
    b.ball_active[kSecondBall] = 1;
    b.ball_x[kSecondBall] = 201;
    b.ball_y[kSecondBall] = 20;
    b.ball_vx[kSecondBall] = 10;
    b.ball_vy[kSecondBall] = 0;
    g.ball_moved_by_rule = 1;
    message(e, "DEVIL MOON", kFontLarge, style::kBreakUp, 15);
    start_rocket_ramp_mode(g, -10);
  }
}

}  // namespace

std::span<const char* const> mode_names() { return kModeNames; }

void on_devil_moon_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table2Rules& r = rules(e);
  Player p(g);
  // While the guard is nonzero a hit only gets a one-frame cooldown: no sound, award or stage.
  if (r.devil_moon_guard != 0) {
    g.trigger_cooldown = 1;
    return;
  }
  // During the rocket-ramp mode the hole pays nothing but sets the shorter 100-frame guard.
  if (g.mode == kRocketRampMode) {
    g.trigger_cooldown = kHoleCooldown;
    r.devil_moon_guard = kModeGuardFrames;
    return;
  }
  sound(g, table2_data::kHoleSound);
  raise_satellite_stage(g, r);
  // Level 0 pays 5,000,000, 1 adds the second ball, 2 pays 30,000,000 and sets station state 2; 3
  // or more pays the jackpot value and resets the level to 0.
  switch (p.devil_moon_level()) {
    case 0:
      award(e, 5'000'000);
      message(e, "5000000", kFontLarge, style::kFlag, 32);
      start_rocket_ramp_mode(g, kMessageDelay);
      break;
    case 1: devil_moon_multiball(e); break;
    case 2:
      award(e, 30'000'000);
      p.station_state() = 2;
      set_lamp(g, table2_data::kStationLamp, kUnlit);
      set_lamp(g, table2_data::kMaxJackpotLamp, kBlinking);
      message(e, "SHUTTLE CRAFT BONUS", kFontLarge, style::kFlag, 15);
      start_rocket_ramp_mode(g, -10);
      set_lamp(g, table2_data::kModeLamp, kLit);
      break;
    default:
      award(e, p.jackpot_value());
      message(e, "JACKPOT", kFontLarge, style::kBreakUp, 15);
      p.devil_moon_level() = 0;
      set_lamp(g, table2_data::kJackpotLamp, kUnlit);
      break;
  }
  g.trigger_cooldown = kHoleCooldown;
  r.devil_moon_guard = kGuardFrames;
}

void on_rocket_ramp(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table2Rules& r = rules(e);
  // Only a ball on level 1 counts; any other ball just gets a four-frame cooldown.
  if (g.current_ball_level != 1) {
    g.trigger_cooldown = 4;
    return;
  }
  sound(g, table2_data::kRocketRampSound);
  // A nonzero ramp_timer lets the sound play but blocks the award and any cooldown.
  if (r.ramp_timer != 0) return;
  // Outside the mode a ramp shot pays 500,000 and starts ramp_timer without raising the level.
  if (g.mode != kRocketRampMode) {
    r.ramp_timer = kRampFrames;
    award(e, 500'000);
    g.trigger_cooldown = 10;
    return;
  }
  Player p(g);
  // The level rises before the switch, so the first shot in the mode lands in case 1. Each shot
  // then zeroes the mode fields directly.
  p.devil_moon_level() += 1;
  r.ramp_timer = kRampFrames;
  switch (p.devil_moon_level()) {
    case 1:
      set_devil_moon_lamps(g, kBlinking);
      message(e, "ADVANCED TO DEVIL MOON", kFontMedium, style::kBreakUp, 20);
      break;
    case 2:
      set_devil_moon_lamps(g, kLit);
      set_lamp(g, table2_data::kShuttleLamp, kBlinking);
      message(e, "ADVANCED TO SHUTTLE", kFontMedium, style::kBreakUp, 20);
      break;
    default:
      set_lamp(g, table2_data::kShuttleLamp, kLit);
      set_lamp(g, table2_data::kJackpotLamp, kLit);
      message(e, "ADVANCED TO JACKPOT", kFontMedium, style::kBreakUp, 20);
      break;
  }
  g.trigger_cooldown = kHoleCooldown;
  g.mode_seconds = 0;
  g.mode_frames = 0;
  g.mode = 0;
}

void on_asteroids(Engine& e, uint8_t) {
  GameState& g = e.g;
  Table2Rules& r = rules(e);
  ++r.asteroid_shots;
  r.devil_moon_guard = kAsteroidGuardFrames;
  // Outside the asteroid mode the shot pays 50,000 and throws the ball back out. In the mode it
  // pays 5,000,000, ends the mode and relights the mode lamp.
  if (g.mode != kAsteroidMode) {
    award(e, 50'000);
    place_ball(g, 65, 122, 210, -196);
    sound(g, table2_data::kAsteroidsSound);
    g.trigger_cooldown = kHoleCooldown;
    message(e, "INTO THE ASTEROIDS", kFontMedium, style::kBreakUp, 15);
    return;
  }
  message(e, "5000000", kFontLarge, style::kBreakUp, 15);
  g.mode = 0;
  g.mode_seconds = 0;
  g.mode_frames = 0;
  award(e, 5'000'000);
  set_lamp(g, table2_data::kModeLamp, kLit);
  place_ball(g, 65, 126, 200, -180);
  g.trigger_cooldown = kHoleCooldown;
}

void tick_mode_timer(Engine& e) {
  GameState& g = e.g;
  // This is read before the engine tick changes the fields. When a second ends, mode_frames is
  // forced to 0 whatever the engine left, dropping any negative delay. Example: 5 seconds and 59
  // frames ends the second, then frames become 0.
  const bool second_ends = g.mode_seconds != 0 && g.mode_frames + 1 >= 60;
  engine::tick_mode_timer(e);
  if (second_ends) g.mode_frames = 0;
}

void on_mode_end(Engine& e) {
  GameState& g = e.g;
  set_lamp(g, table2_data::kModeLamp, kLit);
  if (g.mode != kRocketRampMode) return;
  set_devil_moon_lamps(g, kLit);
  set_lamp(g, table2_data::kShuttleLamp, kLit);
  Player(g).devil_moon_level() = 0;
}

// Setting the frames to -40 holds the running second back while a message shows.
void delay_mode_second(Engine& e) { e.g.mode_frames = kMessageDelay; }

}  // namespace table2
