/*
 * When a kicker hit is confirmed, plays the kicker sound. A slingshot pays 100 and flashes its
 * side's lamp for 5 frames. A bumper flashes its own lamp for 3 frames and pays the player's
 * bumper_value. Awards go through award_from_hook, since the header notes this runs in the physics
 * substep.
 */
#include "tables/table4/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/player_block.h"
#include "table4_data.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr engine::KickerPlaces kPlaces{.cooldown_of = engine::KickerGate::kKickerCooldown,
                                       .cooldown = 3,
                                       .slingshots_below_y = 199,
                                       .right_slingshot_from_x = 145};
constexpr uint8_t kFirstBumperColour = 0xD0;  // bumpers 1-3: D0h-D2h, lamps 1-3
constexpr uint8_t kBumperFlashFrames = 3;
constexpr uint8_t kSlingshotFlashFrames = 5;
constexpr uint32_t kSlingshotAward = 100;

}  // namespace

void on_kicker_hit(GameState& g, uint8_t colour, int slot) {
  const auto hit = engine::start_kicker_hit(g, kPlaces, slot);
  // An unconfirmed hit, such as one inside the cooldown of 3, does nothing at all.
  if (!hit) return;
  g.sound_request = table4_data::kKickerSound;
  if (hit->slingshot) {
    engine::award_from_hook(g, kSlingshotAward);
    engine::start_hit_lamp_flash(
        g, hit->right ? table4_data::kRightSlingshotLamp : table4_data::kLeftSlingshotLamp, kLit,
        kSlingshotFlashFrames);
  } else {
    // Colour D0h gives bumper 1 and D2h gives bumper 3; the lamp number is the bumper number.
    const int bumper = colour - kFirstBumperColour + 1;
    engine::start_hit_lamp_flash(g, uint8_t(bumper), kLit, kBumperFlashFrames);
    engine::award_from_hook(g, Player(g).bumper_value());
  }
}

}  // namespace table4
