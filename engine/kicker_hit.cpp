/*
 * Starts a kicker hit for one ball slot. On a tilted table it does nothing; otherwise it arms the
 * bumper kick and the table's chosen cooldown, then classifies the hit from the ball's position.
 */
#include "engine/kicker_hit.h"

namespace engine {

std::optional<KickerHit> start_kicker_hit(GameState& g, const KickerPlaces& places, int slot) {
  if (g.tilted) return std::nullopt;
  g.bumper_kick = uint8_t(g.params.kicker_kick);
  uint8_t& cooldown = places.cooldown_of == KickerGate::kKickerCooldown ? g.substep.kicker_cooldown
                                                                        : g.trigger_cooldown;
  cooldown = places.cooldown;
  KickerHit hit;
  hit.x = g.balls.ball_x[size_t(slot)];
  hit.y = g.balls.ball_y[size_t(slot)];
  // With the default bound of INT_MIN, every int16_t y is greater, so every hit counts as a
  // slingshot.
  hit.slingshot = hit.y > places.slingshots_below_y;
  hit.right = hit.x >= places.right_slingshot_from_x;
  return hit;
}

}  // namespace engine
