/*
 * Turns a kicker contact found by the engine into sound, lamp flash and score: a slingshot sets
 * the kick and flashes its side's lamp, and a pop bumper flashes one of three lamps and pays the
 * player's bumper value.
 */
#include "tables/table5/kicker_hook.h"

#include "engine/kicker_hit.h"
#include "engine/player_block.h"
#include "table5_data.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

// A ball below row 200 is at a slingshot; the left one reaches to x 145.
constexpr engine::KickerPlaces kPlaces{
    .cooldown = 2, .slingshots_below_y = 200, .right_slingshot_from_x = 146};
constexpr int16_t kLowerBumperFromY = 129;
constexpr uint8_t kFirstBumperColour = 0xD0;
constexpr uint8_t kSlingshotKick = 6;
constexpr uint8_t kSlingshotFrames = 4;
constexpr uint8_t kBumperFrames = 2;

}  // namespace

void on_kicker_hit(GameState& g, uint32_t picture_offset, int slot) {
  const auto hit = engine::start_kicker_hit(g, kPlaces, slot);
  if (!hit) return;
  if (hit->slingshot) {
    g.sound_request = table5_data::kSlingshotSound;
    g.bumper_kick = kSlingshotKick;
    engine::start_hit_lamp_flash(
        g, hit->right ? table5_data::kRightSlingshotLamp : table5_data::kLeftSlingshotLamp, kLit,
        kSlingshotFrames);
    return;
  }
  g.sound_request = table5_data::kBumperSound;
  // Height alone marks the lower bumper; above row 129 the picture colour under the ball picks the
  // bumper, so colour 0xD1 gives bumper 1 and lamp kFirstBumperLamp + 1.
  const int bumper =
      hit->y >= kLowerBumperFromY ? 2 : g.picture[picture_offset] - kFirstBumperColour;
  engine::start_hit_lamp_flash(g, uint8_t(table5_data::kFirstBumperLamp + bumper), kLit,
                               kBumperFrames);
  engine::award_from_hook(g, Player(g).bumper_value());
}

}  // namespace table5
