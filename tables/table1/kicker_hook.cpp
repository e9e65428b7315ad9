/*
 * Runs on every kicker-colour contact in the physics substep. start_kicker_hit applies the
 * cooldown of 7 and tells a slingshot (below y 200, the right one from x 140) from a top kicker.
 * The hook changes only GameState and Table1Rules. Sound and lamps go through request fields, and
 * panel drawing goes through request_score_redraw and request_total_redraw for the main loop.
 */
#include "tables/table1/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/player_block.h"
#include "graphics/lamps.h"
#include "table1_data.h"
#include "tables/table1/mode_totals.h"

namespace table1 {
namespace {

// A ball at y 200 or less meets a top kicker.
constexpr engine::KickerPlaces kPlaces{
    .cooldown = 7, .slingshots_below_y = 200, .right_slingshot_from_x = 140};
constexpr uint8_t kSlingshotKick = 8;
constexpr uint8_t kTopKickerFrames = 40;
constexpr uint32_t kTopKickerAward = 7'000;
constexpr int kKickerLampBelowColour = 181;  // colours 208-210 light lamps 27-29
constexpr uint8_t kHitLampFrames = 3;
constexpr uint8_t kSlingshotLampFrames = 5;
constexpr uint8_t kRightFlashSteps = 4;  // entry 0x90
constexpr uint8_t kLeftFlashSteps = 2;   // entry 0x9F

void top_kicker(GameState& g, Table1Rules& r, uint8_t colour) {
  g.sound_request = table1_data::kTopKickerSound;
  // count_top_kicker_timer counts this down in the main loop. on_bonepile_hole multiplies its
  // award by 5 while the timer is nonzero.
  r.top_kicker_timer = kTopKickerFrames;
  const uint8_t lamp = uint8_t(colour - kKickerLampBelowColour);
  engine::start_hit_lamp_flash(g, lamp, gfx::kLampShowB, kHitLampFrames);
  engine::add_to_score(g, kTopKickerAward);
  // Requesting the score clears any pending total, so the last request of the frame wins.
  request_score_redraw(g, r);
}

void slingshot(GameState& g, Table1Rules& r, bool right) {
  g.sound_request = table1_data::kSlingshotSound;
  g.bumper_kick = kSlingshotKick;
  // The value 4 or 2 picks slingshot_lightning's path: flash B for right, flash A for left.
  r.flash_counter = right ? kRightFlashSteps : kLeftFlashSteps;
  engine::start_hit_lamp_flash(
      g, right ? table1_data::kRightSlingshotLamp : table1_data::kLeftSlingshotLamp,
      gfx::kLampShowB, kSlingshotLampFrames);
}

}  // namespace

void on_kicker_hit(GameState& g, Table1Rules& r, uint32_t picture_offset, int slot) {
  if (const auto hit = engine::start_kicker_hit(g, kPlaces, slot)) {
    if (hit->slingshot) {
      slingshot(g, r, hit->right);
    } else {
      top_kicker(g, r, g.picture[picture_offset]);
    }
  }
  // This runs on every call, whether or not start_kicker_hit reports a hit.
  if (const uint32_t* total = add_to_running_total(g, r)) request_total_redraw(g, r, *total);
}

}  // namespace table1
