#include "tables/table3/event_table.h"

#include <array>

#include "engine/messages.h"
#include "engine/player_block.h"
#include "tables/table3/holes.h"
#include "tables/table3/lanes.h"
#include "tables/table3/player_state.h"
#include "tables/table3/ramps.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

using engine::message_at;
namespace style = engine::style;

constexpr engine::PlayfieldEventTable make_table() {
  engine::PlayfieldEventBuilder at;
  at(0xF0) = on_ramp_enter;
  at(0xF1) = on_ramp_exit;
  at(0xF2) = on_ramp_guard;
  at(0xF3) = on_ramp_made;
  at(0xF4) = on_minotaur_or_loop;
  at(0xF5) = shot_sword_hole;
  at(0xF6) = on_inlane;
  at(0xF7) = on_inlane_guard;
  at(0xF8) = shot_symbol_hole;
  for (int colour = 0xF9; colour <= 0xFC; ++colour) at(colour) = on_target_bank;
  at(0xFD) = on_outlane;
  at(0xFE) = on_gate_left;
  return at.table;
}

constexpr engine::PlayfieldEventTable kEvents = make_table();

constexpr std::array<const char*, 4> kMultiplierCaptions{"2X", "3X", "4X", "5X"};
constexpr uint32_t kMaxMultiplierAward = 5'000'000;

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

void event_common_tail(engine::Engine& e) {
  engine::GameState& g = e.g;
  Player p(g);
  const auto& active = g.balls.ball_active;
  if (p.ramp_bits() == 3 && p.banks_completed() >= 2 && p.lock2_lit() == 0 &&
      p.locked_balls() < 2 && !active[1] && !active[2]) {
    set_lamp(g, kLock2Lamp, kBlinking);
    p.lock2_lit() = 1;
    engine::show_message(e, "BALL 2 LOCK IS LIT", engine::kFontMedium, style::kRise,
                         message_at(80));
  }
  if (p.shot_bits() != kAllShots) return;
  p.shot_bits() = 0;
  if (p.bonus_multiplier() < kMaxMultiplier) {
    p.bonus_multiplier() += 1;
    set_lamp(g, kMultiplierLampBelow + p.bonus_multiplier(), kLit);
    engine::show_message(e, kMultiplierCaptions[p.bonus_multiplier() - 2], engine::kFontLarge,
                         style::kBreakUp, message_at(15));
  } else {
    engine::show_message(e, "??? = 5 million", engine::kFontLarge, style::kBreakUp,
                         message_at(15));
    award(e, kMaxMultiplierAward);
  }
}

}  // namespace table3
