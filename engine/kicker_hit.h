// The start every table's kicker hook shares: nothing on a tilted table; otherwise the bumper
// kick, the cooldown that keeps the hook from firing again at once, and which kicker the ball
// hit by its place: a bumper above the slingshots, or the left or right slingshot.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>

#include "engine/physics/physics_table.h"
#include "engine/state.h"

namespace engine {

struct KickerPlaces {
  KickerGate cooldown_of = KickerGate::kTriggerCooldown;
  uint8_t cooldown = 0;
  int slingshots_below_y = INT_MIN;  // a ball lower than this hit a slingshot (INT_MIN: all)
  int right_slingshot_from_x = 0;
};

struct KickerHit {
  int16_t x = 0;
  int16_t y = 0;
  bool slingshot = false;
  bool right = false;  // of a slingshot
};

std::optional<KickerHit> start_kicker_hit(GameState& g, const KickerPlaces& places, int slot);

}  // namespace engine
