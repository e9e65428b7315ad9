/*
 * Runs after a trigger colour has been handled and reads the current player's block each time. The
 * lock check and the shot check are independent, so one call can do both. Each multiplier step
 * lights one more lamp counted from kMultiplierLampBelow. Once the multiplier is at its cap, a
 * full set of shots pays a fixed award instead.
 */
#include "tables/table3/event_tail.h"
#include "table3_data.h"

#include <array>

#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "tables/table3/player_state.h"

namespace table3 {
namespace {

using engine::message_at;
namespace style = engine::style;

constexpr std::array<const char*, 4> kMultiplierCaptions{"2X", "3X", "4X", "5X"};
constexpr uint32_t kMaxMultiplierAward = 5'000'000;

}  // namespace

void event_common_tail(engine::Engine& e) {
  engine::GameState& g = e.g;
  Player p(g);
  const auto& active = g.balls.ball_active;
  // The lock is offered only once, while it is unlit and ball 2 is not yet locked, and never while
  // slot 1 or 2 holds a ball.
  if (p.ramp_bits() == 3 && p.banks_completed() >= 2 && p.lock2_lit() == 0 &&
      p.locked_balls() < 2 && !active[1] && !active[2]) {
    set_lamp(g, table3_data::kLock2Lamp, kBlinking);
    p.lock2_lit() = 1;
    engine::show_message(e, "BALL 2 LOCK IS LIT", engine::kFontMedium, style::kRise,
                         message_at(80));
  }
  // Returns until all five shot bits are set; then it clears them so the count starts again.
  if (p.shot_bits() != kAllShots) return;
  p.shot_bits() = 0;
  if (p.bonus_multiplier() < kMaxMultiplier) {
    p.bonus_multiplier() += 1;
    set_lamp(g, table3_data::kMultiplierLampBelow + p.bonus_multiplier(), kLit);
    // For example, a step from 3 to 4 lights lamp kMultiplierLampBelow + 4 and shows caption index
    // 2, which is "4X".
    engine::show_message(e, kMultiplierCaptions[p.bonus_multiplier() - 2], engine::kFontLarge,
                         style::kBreakUp, message_at(15));
  } else {
    engine::show_message(e, "??? = 5 million", engine::kFontLarge, style::kBreakUp, message_at(15));
    award(e, kMaxMultiplierAward);
  }
}

}  // namespace table3
