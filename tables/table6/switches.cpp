/*
 * Handles table6's playfield switches, each called with the colour the ball touched. They share
 * ring_hits and scoop_hold in Table6Rules with the player's fields in Player. Each award goes
 * through award(). Each pitched effect starts through start_one_shot or a rate sweep. Each handler
 * sets trigger_cooldown.
 */
#include "tables/table6/switches.h"

#include "engine/ball_moves.h"
#include "engine/rate_sound.h"
#include "engine/score_display.h"
#include "table6_data.h"
#include "tables/table6/player_state.h"

namespace table6 {
namespace {

constexpr uint8_t kSwitchCooldown = 15;

constexpr uint8_t kScoopFrames = 50;
constexpr uint8_t kScoopLightsBumpersAt = 45;
constexpr int16_t kScoopEjectX = 260;
constexpr int16_t kScoopEjectY = 136;
constexpr int16_t kScoopEjectVx = 15;
constexpr int16_t kScoopEjectVy = 80;
constexpr uint16_t kScoopRate = 11000;

constexpr uint32_t kRingAward = 50;
constexpr uint32_t kRingSetAward = 10'000;
constexpr uint16_t kRingRate = 24000;
constexpr uint8_t kFirstRingColour = 0xF3;

constexpr uint32_t kLeftLaneValues[] = {50, 75, 100};
constexpr uint8_t kLastLeftLaneStep = 2;
constexpr uint16_t kLeftLaneRate = 5000;

constexpr uint32_t kSwordLaneValue = 100;  // times the lane's number
constexpr uint16_t kSwordRiseFrom = 10000;
constexpr uint16_t kYellowSwitchRate = 4000;
constexpr uint32_t kOutlaneAward = 1'000;
constexpr uint16_t kOutlaneFallFrom = 8000;
constexpr uint8_t kGateCooldown = 3;

}  // namespace

// The first touch starts a hold of 50. Each call counts down and stops the ball with cooldown 1.
// At 45 the red bumpers light and one more step is taken, so the release comes on the 49th call:
// the ball is placed at (260, 136) with velocity (15, 80) and cooldown 15.
void on_scoop(Engine& e, uint8_t) {
  GameState& g = e.g;
  uint8_t& hold = rules(e).scoop_hold;
  if (hold == 0) {
    engine::start_one_shot(g, kScoopRate, table6_data::kSwordSound);
    hold = kScoopFrames;
    set_lamp(g, table6_data::kScoopLamp, kUnlit);
  }
  --hold;
  if (hold == kScoopLightsBumpersAt) {
    Player(g).red_bumpers_on() = 1;
    set_lamps(g, table6_data::kFirstRedBumperLamp, table6_data::kFirstYellowBumperLamp - 1, kLit);
    --hold;
  }
  if (hold == 0) {
    engine::place_ball(g, kScoopEjectX, kScoopEjectY, kScoopEjectVx, kScoopEjectVy);
    set_lamp(g, table6_data::kScoopLamp, kLit);
    g.trigger_cooldown = kSwitchCooldown;
    return;
  }
  engine::stop_ball(g);
  g.trigger_cooldown = 1;
}

void on_top_ring(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  auto& hits = rules(e).ring_hits;
  // Rings map 0xF3..0xF7 to 0..4.
  const int ring = colour - kFirstRingColour;
  set_lamp(g, table6_data::kFirstRingLamp + ring, kPulsing);
  hits[size_t(ring)] = 1;
  g.trigger_cooldown = kSwitchCooldown;
  // While any ring is still unpassed, the hit pays 50 with a sound. The hit that completes all
  // five pays only 10,000, silently, and clears the set and its lamps.
  for (const uint8_t hit : hits) {
    if (hit != 1) {
      award(e, kRingAward);
      engine::start_one_shot(g, kRingRate, table6_data::kSwordSound);
      return;
    }
  }
  hits.fill(0);
  set_lamps(g, table6_data::kFirstRingLamp, table6_data::kFirstRingLamp + kRings - 1, kPaletteOff);
  award(e, kRingSetAward);
}

void on_left_lane(Engine& e, uint8_t) {
  GameState& g = e.g;
  uint8_t& step = Player(g).left_lane_step();
  // Step 0 pays 50, step 1 pays 75, and every hit from step 2 on pays 100. Each advance relights
  // the passed lamp steadily and pulses the next; per_ball_reset sets the step back to 0.
  const uint32_t value = kLeftLaneValues[step < kLastLeftLaneStep ? step : kLastLeftLaneStep];
  if (step < kLastLeftLaneStep) {
    ++step;
    set_lamp(g, table6_data::kFirstLeftLaneLamp - 1 + step, kPaletteOn);
    set_lamp(g, table6_data::kFirstLeftLaneLamp + step, kPulsing);
  }
  award(e, value);
  engine::start_one_shot(g, kLeftLaneRate, table6_data::kSwordSound);
  g.trigger_cooldown = kSwitchCooldown;
}

void on_sword_lanes(Engine& e, uint8_t) {
  // Pays 100 times the lit lane, so lane 3 gives 300.
  award(e, kSwordLaneValue * Player(e.g).lit_lane());
  engine::start_rate_sweep(e.g, kRisingSweep, kSwordRiseFrom, table6_data::kSwordSound);
  e.g.trigger_cooldown = kSwitchCooldown;
}

void on_yellow_bumper_switch(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player(g).yellow_bumpers_on() = 1;
  // Lights the yellow bumper lamps, from the first yellow lamp through the last bumper lamp; the
  // scoop lights the red ones below them.
  set_lamps(g, table6_data::kFirstYellowBumperLamp, table6_data::kLastBumperLamp, kLit);
  g.trigger_cooldown = kSwitchCooldown;
  engine::start_one_shot(g, kYellowSwitchRate, table6_data::kSwordSound);
}

void on_outlane(Engine& e, uint8_t) {
  award(e, kOutlaneAward);
  e.g.trigger_cooldown = kSwitchCooldown;
  engine::start_rate_sweep(e.g, kFallingSweep, kOutlaneFallFrom, table6_data::kSwordSound);
}

void on_gate_left(Engine& e, uint8_t) {
  GameState& g = e.g;
  // Lets the ball pass leftwards only, with cooldown 3.
  engine::one_way_gate(g, engine::GatePasses::kLeftwards, 0, 1);
  g.trigger_cooldown = kGateCooldown;
}

}  // namespace table6
