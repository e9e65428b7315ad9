/*
 * The entrance switch records which ramp the ball took, from its x. The made switch then runs that
 * ramp's shot, and the exit switch brings the ball back down to the table level. The ship ramp
 * moves the quest through its first stages and pays a lit jackpot. The Pegasus ramp pays the super
 * jackpot, starts the Cyclops hunt, releases three locked balls into jackpot mode and pays
 * jackpots there. Hunts are timed modes whose lamps on_mode_end puts back.
 */
#include "tables/table3/ramps.h"

#include <array>

#include "engine/ball_moves.h"
#include "engine/messages.h"
#include "graphics/dot_fonts.h"
#include "table3_data.h"
#include "tables/table3/player_state.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

// An entrance at x 100 or less counts as the ship ramp (side 1); any entrance further right counts
// as the Pegasus ramp (side 2).
constexpr int16_t kLeftEntranceMaxX = 100;
// An exit at y 180 or more is the lowest exit, where a ramp ball is stopped and the Furies hunt
// can start.
constexpr int16_t kLowExitY = 180;
constexpr uint8_t kShotCooldown = 10;
constexpr uint8_t kGuardCooldown = 5;
constexpr uint32_t kRampAward = 20'000;
constexpr uint32_t kStageAward = 1'000'000;
constexpr uint32_t kJackpot = 30'000'000;
constexpr uint32_t kSuperJackpot = 60'000'000;
constexpr uint16_t kSuperJackpotStage = 6;

// lit and blinking are lamp numbers, and each stage lights the lamp the stage before it made
// blink, so the row fills in order.
struct Stage {
  const char* message;
  int lit, blinking;
};
// Stages 1-5 as the ship ramp shows them.
constexpr std::array<Stage, 5> kStages{{
    {"YOUR SKY SHIP IS BUILT", 24, 25},
    {"THE SHIP IS LAUNCHED", 25, 26},
    {"DISCOVERED MINOTAUR LAIR", 26, table3_data::kMinotaurLamp},
    {"FOUND THE CYCLOPS", table3_data::kMinotaurLamp, table3_data::kCyclopsLamp},
    {"DISCOVERED THE FURIES", table3_data::kCyclopsLamp, table3_data::kFuriesLamp},
}};

// Released balls reappear at the places and speeds the physics tests check as the Minotaur and
// symbol hole ejects.
struct Eject {
  int16_t x, y, vx, vy;
};
constexpr std::array<Eject, 2> kReleased{{{78, 69, 165, 111}, {235, 91, 180, 0}}};

// During a hunt the hunt lamp blinks and the hunted monster's lamp is out, until on_mode_end swaps
// them back.
void start_hunt(GameState& g, uint16_t mode, int monster_lamp) {
  start_mode(g, mode);
  set_lamp(g, table3_data::kHuntLamp, kBlinking);
  set_lamp(g, monster_lamp, kUnlit);
}

void pay_jackpot(Engine& e) {
  engine::show_message(e, "JACKPOT", engine::kFontMedium, style::kSnake, message_at(80));
  gfx::append_dots_large(e.gfx, "30,000,000", message_at(100, 80));
  // end_mode clears the mode, so one jackpot closes jackpot mode.
  end_mode(e.g);
  award(e, kJackpot);
  e.g.trigger_cooldown = kShotCooldown;
}

// The locked balls come back into free slots of 0-2, on the table level.
void release_locked_balls(Engine& e) {
  GameState& g = e.g;
  engine::show_message(e, "BALLS UNLOCKED", engine::kFontLarge, style::kBreakUp, message_at(40));
  g.message_frame = 100;
  start_mode(g, kJackpotMode);
  engine::BallState& b = g.balls;
  size_t slot = 0;
  // Each entry takes the next free slot from 0 to 2: with only slot 0 active, the two balls land
  // in 1 and 2. Once no slot is free the rest are skipped, yet the locked count still drops to
  // zero.
  for (const Eject& ball : kReleased) {
    while (slot < 3 && b.ball_active[slot]) ++slot;
    if (slot == 3) break;
    b.ball_active[slot] = 1;
    b.ball_x[slot] = ball.x;
    b.ball_y[slot] = ball.y;
    b.ball_vx[slot] = ball.vx;
    b.ball_vy[slot] = ball.vy;
    b.ball_level[slot] = 0;
  }
  Player(g).locked_balls() = 0;
  g.sound_request = table3_data::kReleaseSound;
  g.trigger_cooldown = kLeaveCooldown;
}

void shot_ship_ramp(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  Table3Rules& r = rules(e);
  ++r.ship_ramp_count;
  p.ramp_bits() |= 1;
  p.shot_bits() |= kShipShot;
  engine::add_to_score(g, kRampAward);
  if (r.jackpot_lit) {
    r.jackpot_lit = 0;
    set_lamp(g, table3_data::kJackpotLamp, kUnlit);
    pay_jackpot(e);
    return;
  }
  // The ship ramp alone lifts the quest only as far as stage 3. From 0 a shot gives stage 1, so
  // kStages[0] lights 24 and blinks 25; at 3 the stage-3 message shows again.
  if (p.quest_stage() <= 2) p.quest_stage() += 1;
  const uint16_t stage = p.quest_stage();
  // Stages of 6 or more lie past kStages, so they show only the super jackpot message.
  if (stage >= kSuperJackpotStage) {
    engine::show_message(e, "PEGASUS = SUPER JACKPOT", engine::kFontMedium, style::kBreakUp,
                         message_at(80));
  } else if (stage >= 1) {
    const Stage& s = kStages[stage - 1];
    set_lamp(g, s.lit, kLit);
    set_lamp(g, s.blinking, kBlinking);
    engine::show_message(e, s.message, engine::kFontMedium, style::kSlideRight, message_at(80));
  }
  award(e, kStageAward);
  g.trigger_cooldown = kShotCooldown;
}

void shot_pegasus_ramp(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  engine::add_to_score(g, kRampAward);
  // From stage 6 this ramp pays the super jackpot, returns the quest to stage 0, puts out the
  // first three stage lamps and skips the rest of the shot.
  if (p.quest_stage() >= kSuperJackpotStage) {
    engine::show_message(e, "SUPER JACKPOT", engine::kFontLarge, style::kBreakUp, message_at(80));
    gfx::append_dots_large(e.gfx, "60,000,000", message_at(100, 80));
    award(e, kSuperJackpot);
    p.quest_stage() = 0;
    for (int lamp = 24; lamp <= 26; ++lamp) set_lamp(g, lamp, kUnlit);
    g.trigger_cooldown = kShotCooldown;
    return;
  }
  ++rules(e).pegasus_ramp_count;
  // The Cyclops hunt starts only at stage 4 with no timed mode counting, and the shot goes on
  // through the checks below.
  if (p.quest_stage() == 4 && g.mode_seconds == 0)
    start_hunt(g, kCyclopsMode, table3_data::kCyclopsLamp);
  // Three locked balls come before a jackpot: the release opens jackpot mode, and a later Pegasus
  // shot pays it.
  if (p.locked_balls() == 3) {
    release_locked_balls(e);
    return;
  }
  if (g.mode == kJackpotMode) {
    pay_jackpot(e);
    return;
  }
  p.ramp_bits() |= 2;
  p.shot_bits() |= kPegasusShot;
  engine::show_message(e, "PEGASUS-1,000,000", engine::kFontLarge, style::kBreakUp, message_at(15));
  award(e, kStageAward);
  g.trigger_cooldown = kShotCooldown;
}

}  // namespace

void on_ramp_enter(Engine& e, uint8_t) {
  GameState& g = e.g;
  // Only the entrance from the table level picks the side; entrance switches met while already on
  // the ramp keep it.
  if (g.current_ball_level == 0) {
    g.current_ball_level = 1;
    rules(e).ramp_side = g.cur_x <= kLeftEntranceMaxX ? 1 : 2;
  }
  g.trigger_cooldown = kHoldCooldown;
}

void on_ramp_exit(Engine& e, uint8_t) {
  GameState& g = e.g;
  g.trigger_cooldown = kHoldCooldown;
  // A ramp ball comes down to the table level with the longer cooldown, and at the lowest exit it
  // is also stopped.
  if (g.current_ball_level == 1) {
    g.trigger_cooldown = kLeaveCooldown;
    g.current_ball_level = 0;
    if (g.cur_y >= kLowExitY) {
      engine::stop_ball(g);
    }
    return;
  }
  // A table-level ball reaching the lowest exit at stage 5, with no timed mode counting, starts
  // the Furies hunt.
  if (g.cur_y >= kLowExitY && Player(g).quest_stage() == 5 && g.mode_seconds == 0) {
    start_hunt(g, kFuriesMode, table3_data::kFuriesLamp);
    g.trigger_cooldown = kLeaveCooldown;
  }
}

void on_ramp_guard(Engine& e, uint8_t) { e.g.trigger_cooldown = kGuardCooldown; }

void on_ramp_made(Engine& e, uint8_t) {
  e.g.sound_request = table3_data::kRampSound;
  // Side 2 is the Pegasus ramp; side 1 or any other value takes the ship ramp.
  if (rules(e).ramp_side == 2) {
    shot_pegasus_ramp(e);
  } else {
    shot_ship_ramp(e);
  }
}

void on_mode_end(Engine& e) {
  GameState& g = e.g;
  int monster = 0;
  // Only the three hunt modes restore their lamps; any other mode, jackpot mode included, ends
  // with the lamps as they are.
  switch (g.mode) {
    case kMinotaurMode: monster = table3_data::kMinotaurLamp; break;
    case kCyclopsMode: monster = table3_data::kCyclopsLamp; break;
    case kFuriesMode: monster = table3_data::kFuriesLamp; break;
    default: return;
  }
  set_lamp(g, monster, kBlinking);
  set_lamp(g, table3_data::kHuntLamp, kUnlit);
}

}  // namespace table3
