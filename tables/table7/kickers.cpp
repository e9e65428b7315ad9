/*
 * Handles a kicker hit directly from the ball's position. Below row 200 it is a slingshot, the
 * left one when x is under 145. Otherwise it is a pop bumper, whose lamp comes from its picture
 * colour. Both kinds flash a lamp and ask for a sound, but only a bumper scores: it adds its value
 * and sets score_redraw for the main loop.
 */
#include "tables/table7/kickers.h"

#include "engine/player_block.h"
#include "tables/table7/awards.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

constexpr int16_t kSlingshotsBelowY = 200;
constexpr int16_t kRightSlingshotFromX = 145;
constexpr uint8_t kFirstBumperLampBelow = 0xCE;  // kicker colour - this = lamp 1-4
constexpr uint8_t kKickerCooldown = 3;
constexpr uint8_t kSlingshotKick = 9;
constexpr uint8_t kSlingshotFrames = 5;
constexpr uint8_t kBumperFrames = 1;
constexpr uint8_t kBumperSound = 0;
constexpr uint8_t kSlingshotSound = 2;
constexpr uint8_t kHit = 2;

}  // namespace

void on_kicker_hit(engine::GameState& g, uint32_t picture_offset, int slot) {
  // A tilted table sets no kick, cooldown, lamp, sound or score.
  if (g.tilted) return;
  // The kick strength defaults to params[2]; a slingshot overrides it with 9.
  g.bumper_kick = uint8_t(g.params[2]);
  g.substep.kicker_cooldown = kKickerCooldown;
  const size_t s = size_t(slot);
  // Only y strictly above 200 counts as a slingshot: a ball at y 200 hits a bumper, while one at
  // (150, 210) hits the right slingshot.
  if (g.balls.ball_y[s] > kSlingshotsBelowY) {
    const bool left = g.balls.ball_x[s] < kRightSlingshotFromX;
    engine::start_hit_lamp_flash(g, left ? kLeftSlingshotLamp : kRightSlingshotLamp, kHit,
                                 kSlingshotFrames);
    g.bumper_kick = kSlingshotKick;
    sound(g, kSlingshotSound);
    return;
  }
  sound(g, kBumperSound);
  // Colours 0xCF-0xD2 minus 0xCE give lamps 1-4.
  const uint8_t lamp = uint8_t(g.picture[picture_offset] - kFirstBumperLampBelow);
  engine::start_hit_lamp_flash(g, lamp, kHit, kBumperFrames);
  engine::add_to_score(g, Player(g).bumper_value());
  g.score_redraw = 1;
}

}  // namespace table7
