/*
 * Handles a kicker hit from the physics substep. engine::start_kicker_hit sorts the hit into a
 * slingshot or a bumper using this table's places, and the handler then sets the lamp flash, kick,
 * sound and award. Nothing happens when start_kicker_hit reports no hit.
 */
#include "tables/table7/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/player_block.h"
#include "table7_data.h"
#include "tables/table7/awards.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

// Hits below y 200 are slingshots, split into left and right at x 145. Every hit sets a kicker
// cooldown of 3.
constexpr engine::KickerPlaces kPlaces{.cooldown_of = engine::KickerGate::kKickerCooldown,
                                       .cooldown = 3,
                                       .slingshots_below_y = 200,
                                       .right_slingshot_from_x = 145};
constexpr uint8_t kFirstBumperLampBelow = 0xCE;  // kicker colour - this = lamp 1-4
constexpr uint8_t kSlingshotKick = 9;
constexpr uint8_t kSlingshotFrames = 5;
constexpr uint8_t kBumperFrames = 1;

}  // namespace

void on_kicker_hit(GameState& g, uint32_t picture_offset, int slot) {
  const auto hit = engine::start_kicker_hit(g, kPlaces, slot);
  if (!hit) return;
  if (hit->slingshot) {
    engine::start_hit_lamp_flash(
        g, hit->right ? table7_data::kRightSlingshotLamp : table7_data::kLeftSlingshotLamp, kHit,
        kSlingshotFrames);
    g.bumper_kick = kSlingshotKick;
    sound(g, table7_data::kSlingshotSound);
    return;
  }
  sound(g, table7_data::kBumperSound);
  // Bumper colours 0xCF-0xD2 in the picture give lamps 1-4; for example, colour 0xD0 minus 0xCE is
  // lamp 2.
  const uint8_t lamp = uint8_t(g.picture[picture_offset] - kFirstBumperLampBelow);
  engine::start_hit_lamp_flash(g, lamp, kHit, kBumperFrames);
  // The award goes through award_from_hook, which leaves the score's redraw to the main loop.
  engine::award_from_hook(g, Player(g).bumper_value());
}

}  // namespace table7
