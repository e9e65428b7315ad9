/*
 * Turns a kicker hit into scores and lamps. engine::start_kicker_hit decides from the slot whether
 * the hit counts and whether it was a bumper or a slingshot. A bumper pays 100 only while the red
 * bumpers are on, which the scoop sets, and always sounds. A slingshot flashes its side's lamp for
 * 4 frames and moves the lit sword lane on.
 */
#include "tables/table6/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/player_block.h"
#include "table6_data.h"
#include "tables/table6/player_state.h"

namespace table6 {
namespace {

// The bumpers reach down to row 275, the slingshots below.
constexpr engine::KickerPlaces kPlaces{
    .cooldown = 4, .slingshots_below_y = 275, .right_slingshot_from_x = 140};
constexpr uint8_t kSlingshotFlashFrames = 4;
constexpr uint32_t kBumperAward = 100;

}  // namespace

void on_kicker_hit(GameState& g, int slot) {
  const auto hit = engine::start_kicker_hit(g, kPlaces, slot);
  // A hit that is not taken scores, lights and sounds nothing.
  if (!hit) return;
  if (!hit->slingshot) {
    if (Player(g).red_bumpers_on() == 1) {
      engine::award_from_hook(g, kBumperAward);
    }
    g.sound_request = table6_data::kBumperSound;
    return;
  }
  const uint8_t lamp =
      hit->right ? table6_data::kRightSlingshotLamp : table6_data::kLeftSlingshotLamp;
  engine::start_hit_lamp_flash(g, lamp, kLit, kSlingshotFlashFrames);
  advance_lit_lane(g);
  g.sound_request = table6_data::kSlingshotSound;
}

}  // namespace table6
