/*
 * Scores a slingshot kick reported by the physics for a ball slot. The engine's start_kicker_hit
 * decides whether the hit counts, using a 3-step kicker cooldown, and treats x 126 and above as
 * the right slingshot. A counted hit scores 10,000 through the hook-safe award, requests the
 * slingshot sound and flashes the lamp on the hit side for 4 frames.
 */
#include "tables/table3/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/player_block.h"
#include "table3_data.h"
#include "tables/table3/player_state.h"

namespace table3 {
namespace {

// Every kicker is a slingshot; the left one reaches to x 125.
constexpr engine::KickerPlaces kPlaces{.cooldown_of = engine::KickerGate::kKickerCooldown,
                                       .cooldown = 3,
                                       .right_slingshot_from_x = 126};
constexpr uint8_t kSlingshotFrames = 4;
constexpr uint32_t kSlingshotAward = 10'000;

}  // namespace

void on_kicker_hit(GameState& g, int slot) {
  const auto hit = engine::start_kicker_hit(g, kPlaces, slot);
  // A hit the engine does not count scores nothing and starts no flash.
  if (!hit) return;
  engine::award_from_hook(g, kSlingshotAward);
  g.sound_request = table3_data::kSlingshotSound;
  engine::start_hit_lamp_flash(
      g, hit->right ? table3_data::kRightSlingshotLamp : table3_data::kLeftSlingshotLamp, kLit,
      kSlingshotFrames);
}

}  // namespace table3
