#include "tables/table4/kicker_hook.h"

#include "engine/player_block.h"
#include "tables/table4/player_state.h"

namespace table4 {
namespace {

constexpr int16_t kSlingshotFromY = 200;
constexpr int16_t kRightSlingshotFromX = 145;
constexpr uint8_t kFirstBumperColour = 0xD0;  // bumpers 1-3: D0h-D2h, lamps 1-3
constexpr int16_t kKickerSound = 0;
constexpr uint8_t kBumperFlashFrames = 3;
constexpr uint8_t kSlingshotFlashFrames = 5;
constexpr uint32_t kSlingshotAward = 100;
constexpr int kLeftSlingshotLamp = 20, kRightSlingshotLamp = 21;
constexpr uint8_t kKickerCooldown = 3;

}  // namespace

void on_kicker_hit(engine::GameState& g, uint8_t colour, int slot) {
  if (g.tilted) return;
  g.bumper_kick = uint8_t(g.params[2]);
  g.substep.kicker_cooldown = kKickerCooldown;
  g.sound_request = kKickerSound;
  if (g.balls.ball_y[slot] < kSlingshotFromY) {
    const int bumper = colour - kFirstBumperColour + 1;
    engine::start_hit_lamp_flash(g, uint8_t(bumper), kLit, kBumperFlashFrames);
    engine::add_to_score(g, Player(g).bumper_value());
  } else {
    engine::add_to_score(g, kSlingshotAward);
    const bool right = g.balls.ball_x[slot] >= kRightSlingshotFromX;
    engine::start_hit_lamp_flash(g, right ? kRightSlingshotLamp : kLeftSlingshotLamp, kLit,
                                 kSlingshotFlashFrames);
  }
  g.score_redraw = 1;
}

}  // namespace table4
