/*
 * Handles a ball striking a slingshot or bumper, and the satellite hole. on_kicker_hit only
 * changes state: it sets lamps, queues sounds, adds score with a redraw flag, and leaves the
 * satellite-bonus message in Table2Rules for show_satellite_message to display later.
 * replace_hit_lamp keeps at most one hit-lamp flash pending, and flash_hit_lamp in frame_hooks
 * completes it. on_satellite_hole pays according to the player's satellite stage, and in stages 1
 * and above returns the stage to 0.
 */
#include "tables/table2/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/messages.h"
#include "table2_data.h"
#include "tables/table2/awards.h"

namespace table2 {
namespace {

constexpr engine::KickerPlaces kPlaces{
    .cooldown = 4, .slingshots_below_y = 200, .right_slingshot_from_x = 140};
constexpr int16_t kRightBumperFromX = 181;
constexpr uint8_t kFirstKickerColour = 0xCF;  // 0xD0-0xD2 are upper-left bumpers 1-3
constexpr uint32_t kCannonAward = 1'000'000;
constexpr uint32_t kBumperAward = 35'000;
constexpr uint32_t kSatelliteStep = 100'000;
constexpr int kSatelliteValueX = 76;
constexpr uint8_t kHoleCooldown = 20;

// Sets score_redraw instead of redrawing, leaving the display to the main loop.
void add_points(GameState& g, uint32_t points) {
  engine::add_to_score(g, points);
  g.score_redraw = 1;
}

}  // namespace

void replace_hit_lamp(GameState& g, uint8_t lamp) {
  // A flash still pending is ended by turning its lamp on. If a right-bumper count is still
  // running, the bumper lamp itself is turned on instead of the count's current value.
  if (g.hit_lamp != 0) {
    const bool counting = g.hit_lamp >= table2_data::kRightBumperHitLamp &&
                          g.hit_lamp < table2_data::kRightBumperLamp;
    set_lamp(g, counting ? table2_data::kRightBumperLamp : g.hit_lamp, engine::kLampOn);
  }
  g.hit_lamp = lamp;
}

void on_kicker_hit(GameState& g, Table2Rules& r, uint32_t picture_offset, int slot) {
  // An empty result ends the hit with nothing changed.
  const auto hit = engine::start_kicker_hit(g, kPlaces, slot);
  if (!hit) return;
  if (hit->slingshot) {
    const uint8_t lamp =
        hit->right ? table2_data::kRightSlingshotLamp : table2_data::kLeftSlingshotLamp;
    replace_hit_lamp(g, lamp);
    set_lamp(g, lamp, kLit);
    sound(g, table2_data::kSlingshotSound);
  } else if (hit->x >= kRightBumperFromX) {
    replace_hit_lamp(g, table2_data::kRightBumperHitLamp);
    sound(g, table2_data::kRightBumperSound);
    set_lamp(g, table2_data::kRightBumperLamp, kLit);
    // The cannon, switched on by stage 1 of the satellite hole, adds 1,000,000 on every
    // right-bumper hit.
    if (Player(g).cannon_on() == 1) add_points(g, kCannonAward);
  } else {
    // The bumper's colour gives its lamp number: colour 0xD0 gives lamp 1, and 0xD2 gives lamp 3.
    const uint8_t n = uint8_t(g.picture[picture_offset] - kFirstKickerColour);
    replace_hit_lamp(g, n);
    set_lamp(g, n, kLit);
    sound(g, table2_data::kBumperSound);
    Player p(g);
    // Each upper-left bumper hit raises the satellite bonus by 100,000. The new total is stored so
    // the message can show it.
    p.satellite_bonus() += kSatelliteStep;
    r.satellite_message_value = p.satellite_bonus();
    r.satellite_message_pending = 1;
    add_points(g, kBumperAward);
  }
}

void show_satellite_message(Engine& e) {
  Table2Rules& r = rules(e);
  // Cleared before showing, so several hits in one frame give a single message carrying the last
  // stored value.
  if (!r.satellite_message_pending) return;
  r.satellite_message_pending = 0;
  message(e, "SATELLITE BONUS IS NOW", kFontMedium, style::kRise, 15);
  append_value(e, r.satellite_message_value, kSatelliteValueX);
}

void on_satellite_hole(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  ++rules(e).satellite_shots;
  // Puts the ball back in play at the same spot that throw_to_top in targets uses.
  place_ball(g, 201, 20, 40, 0);
  const uint16_t stage = p.satellite_stage();
  // Stage 0 pays a flat 500,000 and leaves the stage and lamps as they are. Stage 1 turns the
  // cannon on, and higher stages pay and reset the satellite bonus. Both of those paths then
  // return to stage 0.
  if (stage == 0) {
    award(e, 500'000);
    message(e, "500,000", kFontMedium, style::kHold, 15);
    g.trigger_cooldown = kHoleCooldown;
    return;
  }
  if (stage == 1) {
    set_lamp(g, table2_data::kRightBumperLamp, kBlinking);
    p.cannon_on() = 1;
    message(e, "CANNON IS NOW ON", kFontMedium, style::kSlideLeft, 15);
  } else {
    message(e, "COLLECT SATELLITE BONUS", kFontMedium, style::kBreakUp, 15);
    const uint32_t bonus = p.satellite_bonus();
    award(e, bonus);
    append_value(e, bonus);
    p.satellite_bonus() = kSatelliteBonusStart;
  }
  p.satellite_stage() = 0;
  set_lamp(g, table2_data::kSatelliteStageLampBelow + 1, kLit);
  set_lamp(g, table2_data::kSatelliteStageLampBelow + 2, kLit);
  set_lamp(g, table2_data::kSatelliteLamp, kBlinking);
  g.trigger_cooldown = kHoleCooldown;
}

}  // namespace table2
