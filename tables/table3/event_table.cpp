/*
 * Maps the playfield trigger colours 0xF0 to 0xFE onto table3's handlers and runs the checks that
 * follow a handled colour. kRows is folded at compile time into kEvents, and playfield_events()
 * returns a reference to that single table. event_common_tail reads the current player's block on
 * each call. It may light ball 2's lock and, independently, turn a full set of shots into a
 * multiplier step or a cash award.
 */
#include "tables/table3/event_table.h"

#include "engine/event_rows.h"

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

// Each row gives a first colour, a last colour and a handler. Only the target bank covers several
// colours (0xF9 to 0xFC), so on_target_bank is passed the colour to tell its targets apart.
constexpr engine::EventRow kRows[] = {
    {0xF0, 0xF0, on_ramp_enter}, {0xF1, 0xF1, on_ramp_exit}, {0xF2, 0xF2, on_ramp_guard},
    {0xF3, 0xF3, on_ramp_made}, {0xF4, 0xF4, on_minotaur_or_loop}, {0xF5, 0xF5, shot_sword_hole},
    {0xF6, 0xF6, on_inlane}, {0xF7, 0xF7, on_inlane_guard}, {0xF8, 0xF8, shot_symbol_hole},
    {0xF9, 0xFC, on_target_bank}, {0xFD, 0xFD, on_outlane}, {0xFE, 0xFE, on_gate_left},
};

constexpr engine::PlayfieldEventTable kEvents = engine::playfield_event_table(kRows);

// Indexed by the new multiplier minus 2, so a step to 2 shows "2X" and a step to 5 shows "5X".
constexpr std::array<const char*, 4> kMultiplierCaptions{"2X", "3X", "4X", "5X"};
constexpr uint32_t kMaxMultiplierAward = 5'000'000;

}  // namespace

const engine::PlayfieldEventTable& playfield_events() { return kEvents; }

void event_common_tail(engine::Engine& e) {
  engine::GameState& g = e.g;
  Player p(g);
  const auto& active = g.balls.ball_active;
  // locked_balls is a bit set (1 is ball 1, 2 is ball 2), so a value below 2 means ball 2 is not
  // yet locked. Slots 1 and 2 must also be empty, so the lock is never lit during multiball.
  if (p.ramp_bits() == 3 && p.banks_completed() >= 2 && p.lock2_lit() == 0 &&
      p.locked_balls() < 2 && !active[1] && !active[2]) {
    set_lamp(g, kLock2Lamp, kBlinking);
    p.lock2_lit() = 1;
    engine::show_message(e, "BALL 2 LOCK IS LIT", engine::kFontMedium, style::kRise,
                         message_at(80));
  }
  // All five shot bits are cleared together, so the next set starts from nothing. At multiplier 5
  // a full set pays kMaxMultiplierAward instead of stepping.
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
