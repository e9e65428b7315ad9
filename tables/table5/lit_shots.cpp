/*
 * Runs a timed cycle that lights one of six shots at a time, and pays a shot when the ball reaches
 * it while lit. step_lit_shots moves the cycle on each frame and sets every shot's lamp and Player
 * flag; the trigger handlers collect a flag that is 1, clearing it, then advance the bonus ladder,
 * light a pool ball or pay points.
 */
#include "tables/table5/lit_shots.h"

#include <algorithm>
#include <array>

#include "table5_data.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

constexpr uint32_t kFiveThousand = 5'000;
constexpr uint32_t kThousand = 1'000;

// Each shot pairs its moment in the cycle with its lamp and a pointer to the Player accessor that
// holds its flag.
struct LitShot {
  uint16_t at;  // lit_shot_counter value that lights it
  int lamp;
  uint8_t& (Player::*flag)();
};

constexpr LitShot kSpotLeft{600, 9, &Player::spot_left_lit};
constexpr LitShot kSpotRight{1200, 27, &Player::spot_right_lit};
constexpr LitShot kAdvanceRight{1800, 26, &Player::advance_right_lit};
constexpr LitShot kAdvanceLeft{2400, 28, &Player::advance_left_lit};
constexpr LitShot kThousandShot{3000, 11, &Player::thousand_lit};
constexpr LitShot kFiveThousandShot{3600, 10, &Player::five_thousand_lit};
constexpr std::array<LitShot, 6> kCycle{kSpotLeft,    kSpotRight,    kAdvanceRight,
                                        kAdvanceLeft, kThousandShot, kFiveThousandShot};

// A lit shot made: its lamp and flag go out; false when it was not lit.
bool collect(GameState& g, const LitShot& shot) {
  Player p(g);
  uint8_t& flag = (p.*shot.flag)();
  if (flag != 1) return false;
  set_lamp(g, shot.lamp, kUnlit);
  flag = 0;
  return true;
}

void spot_left(Engine& e) {
  if (collect(e.g, kSpotLeft)) spot_pool_ball(e);
  e.g.trigger_cooldown = kLeaveCooldown;
}

}  // namespace

void step_lit_shots(Engine& e) {
  uint16_t& counter = rules(e).lit_shot_counter;
  // The counter runs up to 3600 and restarts at 0: at 1200 the right spot's lamp 27 blinks and its
  // flag becomes 1, the other five lamps go out and their flags go to 0; counts between the six
  // marks change nothing.
  ++counter;
  const auto lit =
      std::find_if(kCycle.begin(), kCycle.end(), [&](const LitShot& s) { return s.at == counter; });
  if (lit == kCycle.end()) return;
  Player p(e.g);
  for (const LitShot& shot : kCycle) {
    const bool this_one = &shot == &*lit;
    set_lamp(e.g, shot.lamp, this_one ? kBlinking : kUnlit);
    (p.*shot.flag)() = this_one ? 1 : 0;
  }
  if (counter == kCycle.back().at) counter = 0;
}

void advance_bonus(Engine& e, bool with_sound) {
  GameState& g = e.g;
  if (with_sound) g.sound_request = table5_data::kBonusSound;
  // With bonus_total 8 a hit lights ladder lamp 9; at 9 the ladder is full, and every later hit
  // lights the extra ball again.
  if (g.bonus_total < kBonusCount) {
    ++g.bonus_total;
    set_lamp(g, table5_data::kBonusLadderLampBelow + int(g.bonus_total), kLit);
  } else {
    set_lamp(g, table5_data::kExtraBallLamp, kBlinking);
    g.shoot_again_pending = 1;
    g.sound_request = table5_data::kExtraSound;
  }
  g.trigger_cooldown = kLeaveCooldown;
}

void spot_pool_ball(Engine& e) {
  GameState& g = e.g;
  Player p(g);
  g.sound_request = table5_data::kBonusSound;
  // The bonus sound is asked for even when all seven pool balls are already lit.
  if (p.pool_balls_lit() >= kPoolBalls) return;
  p.pool_balls_lit() += 1;
  set_lamp(g, table5_data::kPoolBallLampBelow + p.pool_balls_lit(), kPoolBallLit);
}

void on_lit_shot_advance(Engine& e, uint8_t colour) {
  if (collect(e.g, colour == 0xF7 ? kAdvanceRight : kAdvanceLeft)) {
    advance_bonus(e, true);
  } else {
    e.g.trigger_cooldown = kLeaveCooldown;
  }
}

void on_spot_ball_shot(Engine& e, uint8_t) {
  if (collect(e.g, kSpotRight)) spot_pool_ball(e);
  e.g.trigger_cooldown = kLeaveCooldown;
}

void on_left_lane(Engine& e, uint8_t) {
  if (collect(e.g, kFiveThousandShot)) {
    award(e, kFiveThousand);
    e.g.sound_request = table5_data::kFiveThousandSound;
  }
  // Both collects run in one pass, so the left lane can pay 5,000 and spot a pool ball together.
  spot_left(e);
}

void on_thousand_spot(Engine& e, uint8_t colour) {
  // With the 1,000 shot lit, the trigger pays it through on_outlane; otherwise it acts as the left
  // spot.
  if (Player(e.g).thousand_lit() == 1) {
    on_outlane(e, colour);
  } else {
    spot_left(e);
  }
}

// The upper shot's award: lamp 11 keeps blinking, but the shot pays no more in its turn.
void on_outlane(Engine& e, uint8_t) {
  GameState& g = e.g;
  award(e, kThousand);
  Player(g).thousand_lit() = 0;
  g.sound_request = table5_data::kThousandSound;
  g.trigger_cooldown = kLeaveCooldown;
}

}  // namespace table5
