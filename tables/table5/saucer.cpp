#include "tables/table5/saucer.h"

#include "engine/ball_moves.h"
#include "engine/state.h"
#include "graphics/sprites.h"
#include "table5_data.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

constexpr int16_t kHoldX = 49;
constexpr int16_t kHoldY = 222;
constexpr int16_t kReleaseVx = -80;
constexpr int16_t kReleaseVy = 90;
constexpr uint16_t kFramesPerBall = 32;
constexpr uint16_t kHoldBase = 50;     // the first touch's count beyond the balls' frames
constexpr uint16_t kPaymentBase = 45;  // the count at which ball n pays: n x 32 + 45
constexpr uint32_t kBallValue = 1'000;

}  // namespace

// The payment compares the count with the balls lit now: balls lit during the hold stop it.
void on_saucer(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  uint16_t& timer = rules(e).saucer_timer;
  g.trigger_cooldown = kHoldCooldown;
  if (timer == 0) {
    timer = uint16_t(p.pool_balls_lit() * kFramesPerBall + kHoldBase);
    return;
  }
  --timer;
  engine::place_ball(g, kHoldX, kHoldY, 0, 0);
  gfx::draw_locked_ball(e.machine, e.gfx, kHoldX, kHoldY);
  const uint16_t n = p.pool_balls_lit();
  if (n > 0 && timer == n * kFramesPerBall + kPaymentBase) {
    set_lamp(g, table5_data::kPoolBallLampBelow + n, kPoolBallOut);
    award(e, n * kBallValue);
    p.pool_balls_lit() = uint16_t(n - 1);
    g.sound_request = table5_data::kSaucerSound;
  } else if (timer == 1) {
    timer = 0;
    g.trigger_cooldown = kLeaveCooldown;
    g.cur_vx = kReleaseVx;
    g.cur_vy = kReleaseVy;
  }
}

}  // namespace table5
