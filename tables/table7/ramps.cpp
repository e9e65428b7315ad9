/*
 * Scores the ramp level. The entry and exit switches track the ball's level and can stop it dead.
 * Each ramp switch runs its own award and then ramp_tail, and ramp_tail lights the split switch's
 * halves. Every counter is a Player field, so it stays with the player whose turn it is. While
 * any-ramp is lit, ramp_shot hands axe and wisp shots to spider_ramp_shot.
 */
#include "tables/table7/ramps.h"

#include <array>
#include <cstdio>

#include "engine/ball_moves.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "table7_data.h"
#include "tables/table7/awards.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

constexpr int16_t kDeadStopFromY = 200;
constexpr int16_t kSplitLeftUpToX = 140;
constexpr uint8_t kAxesForExtraBall = 8;
constexpr uint8_t kWispsForGhostPath = 5;
constexpr uint8_t kSplitLeftPays = 3;
constexpr uint8_t kSlimeStep = 2;
constexpr uint32_t kAnyRampAward = 10'000'000;
constexpr uint32_t kSpiderAward = 1'000'000;
constexpr uint32_t kLitShotAward = 500'000;
constexpr uint32_t kPoisonAward = 750'000;
constexpr uint32_t kBumperStep = 30'000;

// A message whose first character is a count digit.
void say_count(Engine& e, const char* text, uint8_t count, uint8_t effect) {
  // Text longer than 31 characters is cut off; the first character is then replaced by the digit.
  // The callers pass 1-7 axes or 1-4 wisps, so it is always one digit.
  std::array<char, 32> line{};
  std::snprintf(line.data(), line.size(), "%s", text);
  line[0] = char('0' + count);
  say(e, line.data(), effect);
}

// The jackpot lights once its three parts are in; every third ramp lights a split half.
void ramp_tail(GameState& g, Player p) {
  g.trigger_cooldown = kCooldown;
  // The bits come from the spider (any-ramp part), the wisp at kBloodLit (blood part) and the
  // slime part. When all three are in (7), the bits clear and the left lane is armed with the
  // jackpot, replacing a right-ghost-path award.
  if (p.jackpot_parts() == kAllJackpotParts) {
    p.jackpot_parts() = 0;
    set_lamp(g, table7_data::kJackpotLamp, kPulse);
    p.left_lane_award() = kJackpotAward;
    p.left_lane_armed() = 1;
  }
  // Nothing more happens unless all three ramps are made, in any order.
  for (int ramp = 0; ramp < kRamps; ++ramp)
    if (p.ramp_made(ramp) != 1) return;
  for (int ramp = 0; ramp < kRamps; ++ramp) p.ramp_made(ramp) = 0;
  const bool right = alternate_lamps(g, p.split_selector(), table7_data::kSplitLeftLamp,
                                     table7_data::kSplitRightLamp);
  // Selector 1 pulses the right half and marks it lit. Selector 0 pulses the left half and starts
  // its count at 1, so two more left passes reach kSplitLeftPays (3).
  p.split_right_lit() = right ? 1 : 0;
  p.split_left_count() = right ? 0 : 1;
}

// The spider ramp's cases, also the any-ramp award of the other two ramps.
void spider_ramp_shot(Engine& e, Player p) {
  GameState& g = e.g;
  p.ramp_made(kSpiderRamp) = 1;
  sound(g, table7_data::kSpiderSound);
  // Any-ramp comes first, even when the shot came from the axe or wisp ramp.
  if (p.any_ramp_lit() == 1) {
    p.any_ramp_lit() = 0;
    say(e, "TEN MILLION POINTS", style::kRise);
    award(e, kAnyRampAward);
  } else if (p.spider_lit() == 0) {
    // With the spider unlit, each shot adds 30,000: from the start value 1,000 the first makes
    // 31,000.
    p.bumper_value() += kBumperStep;
    std::array<char, 32> line{};
    std::snprintf(line.data(), line.size(), "BUMPER VALUE IS NOW %u", unsigned(p.bumper_value()));
    say(e, line.data(), style::kSlideRight);
  } else {
    // A lit spider is spent here: it lights any-ramp and adds the any-ramp jackpot part.
    p.spider_lit() = 0;
    set_lamp(g, table7_data::kSpiderLamp, kOff);
    say(e, "HIT ANY RAMP FOR 10 MIL", style::kSlideRight);
    p.any_ramp_lit() = 1;
    p.jackpot_parts() = uint16_t(p.jackpot_parts() | kAnyRampPart);
  }
  ramp_tail(g, p);
}

void axe_shot(Engine& e, Player p) {
  GameState& g = e.g;
  // The split's right half sets the count to 10, so this axe shot lights the spider. A count above
  // 10 gives nothing, though ramp_tail still runs.
  if (p.axe_count() >= kSpiderNext) {
    if (p.axe_count() != kSpiderNext) return;
    award(e, kSpiderAward);
    set_lamp(g, table7_data::kSpiderLamp, kPulse);
    p.spider_lit() = 1;
    p.axe_count() = 0;
    set_lamp(g, table7_data::kSpiderNextLamp, kOff);
    say(e, "SPIDER IS NOW LIT", style::kRise);
  } else if (g.shoot_again_pending == 1) {
    say(e, "FIVE HUNDRED THOUSAND", style::kSlideLeft);
    award(e, kLitShotAward);
  } else if (++p.axe_count() == kAxesForExtraBall) {
    say(e, "EXTRA BALL!!!!", style::kSlideLeft);
    g.shoot_again_pending = 1;
    set_lamp(g, table7_data::kExtraBallLamp, kPulse);
    p.axe_count() = 0;
  } else {
    say_count(e, "1 OF 8 AXES FOR EXTRA BALL", p.axe_count(), style::kSlideLeft);
  }
}

void wisp_shot(Engine& e, Player p) {
  GameState& g = e.g;
  // While the right ghost path is armed on the left lane, wisps pay 500,000 and are not counted.
  if (p.left_lane_award() == kRightGhostPathAward && p.left_lane_armed() == 1) {
    say(e, "FIVE HUNDRED THOUSAND", style::kSlideLeft);
    award(e, kLitShotAward);
  } else if (p.wisp_count() < kWispsForGhostPath) {
    if (++p.wisp_count() == kWispsForGhostPath) {
      p.wisp_count() = 0;
      say(e, "RIGHT GHOST PATH NOW LIT", style::kSlideLeft);
      set_lamp(g, table7_data::kRightGhostPathLamp, kPulse);
      p.left_lane_award() = kRightGhostPathAward;
      p.left_lane_armed() = 1;
    } else {
      say_count(e, "1 OF 5 WISPS TO LIGHT GHOST", p.wisp_count(), style::kSlideRight);
    }
  } else if (p.wisp_count() == kPoisonLit) {
    say(e, "POISON = 750,000", style::kRise);
    award(e, kPoisonAward);
    set_lamp(g, table7_data::kPoisonLamp, kOff);
    p.wisp_count() = 0;
  } else if (p.wisp_count() == kBloodLit) {
    say(e, "BLOOD TARGETS= 10MIL", style::kRise);
    p.wisp_count() = 0;
    p.blood_lit() = 1;
    p.jackpot_parts() = uint16_t(p.jackpot_parts() | kBloodPart);
    set_lamp(g, table7_data::kBloodLamp, kOff);
  }
}

// The axe and wisp ramps: their own shot, unless any ramp pays the spider's ten million.
void ramp_shot(Engine& e, Ramp ramp, uint8_t effect, void (*shot)(Engine&, Player)) {
  Player p(e.g);
  p.ramp_made(ramp) = 1;
  sound(e.g, effect);
  // spider_ramp_shot also marks the spider ramp made, plays the spider sound and runs ramp_tail
  // itself, so ramp_tail runs only once.
  if (p.any_ramp_lit() == 1) return spider_ramp_shot(e, p);
  shot(e, p);
  ramp_tail(e.g, p);
}

}  // namespace

void on_ramp_enter(Engine& e, uint8_t) {
  // Level 1 marks the ball as on the ramps until an exit switch sees it.
  e.g.current_ball_level = 1;
  e.g.trigger_cooldown = kShortCooldown;
}

void on_ramp_exit(Engine& e, uint8_t) {
  GameState& g = e.g;
  // A ball crossing an exit switch on the table level is ignored.
  if (g.current_ball_level != 1) return;
  g.current_ball_level = 0;
  g.trigger_cooldown = kShortCooldown;
  // Exits above y 200 let the ball run on; from y 200 down it is stopped dead.
  if (g.cur_y < kDeadStopFromY) return;
  engine::stop_ball(g);
}

void on_axe_ramp(Engine& e, uint8_t) { ramp_shot(e, kAxeRamp, table7_data::kAxeSound, axe_shot); }

void on_spider_ramp(Engine& e, uint8_t) { spider_ramp_shot(e, Player(e.g)); }

void on_wisp_ramp(Engine& e, uint8_t) {
  ramp_shot(e, kWispRamp, table7_data::kWispSound, wisp_shot);
}

void on_split_switch(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  sound(g, table7_data::kSplitSound);
  // The switch's half is chosen by the ball's x: up to 140 is left.
  if (g.cur_x <= kSplitLeftUpToX) {
    // A count of 0 means the left half is unlit and nothing counts. When lit, it goes from 1 to 2
    // to 3 and pays on the second pass.
    if (p.split_left_count() != 0 && ++p.split_left_count() == kSplitLeftPays) {
      p.split_left_count() = 0;
      set_lamp(g, table7_data::kSplitLeftLamp, kOff);
      set_lamp(g, table7_data::kLadderStep2Lamp, kPulse);
      p.ladder_step() = kSlimeStep;
      p.right_lane_armed() = 1;
    }
  } else if (p.split_right_lit() == 1) {
    p.split_right_lit() = 0;
    set_lamp(g, table7_data::kSplitRightLamp, kOff);
    set_lamp(g, table7_data::kSpiderNextLamp, kPulse);
    p.axe_count() = kSpiderNext;
  }
  // Both halves rest the switches 15 frames, whether or not they paid.
  g.trigger_cooldown = kCooldown;
}

}  // namespace table7
